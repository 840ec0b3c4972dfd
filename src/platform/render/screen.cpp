#include "platform/render/screen.h"

#include <SDL_image.h>

#include "platform/render/camera.h"
#include "platform/render/display/sdl_surface.h"
#include "platform/render/display/software_display.h"
#include "platform/render/drawable.h"
#include "platform/render/paint/atlas.h"
#include "platform/render/paint/draw_list.h"
#include "platform/render/painter.h"
#include "platform/scene/loading/prototypes.h"

namespace shabgard {
namespace {

/// How far the atlas may outgrow a scene's first frame (in a wardrobe, say) before it is begun afresh.
constexpr std::size_t kSparePixels = 3 * 2048 * 2048;

}  // namespace

struct Screen::Workspace {
  KeptDrawables drawables;
  Atlas atlas;
  DrawList list;
  SoftwareDisplay offScreen;
};

Screen::Screen(int width, int height) : workspace_(std::make_unique<Workspace>()) { resize(width, height); }
Screen::~Screen() = default;

Atlas& Screen::atlas() { return workspace_->atlas; }

void Screen::resize(int width, int height) {
  size_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void Screen::sceneChanged(const std::string& name) {
  if (name != scene_) forgetPictures();
  scene_ = name;
  warm_ = false;
}

void Screen::forgetPictures() {
  atlas().clear();
  atlasLimit_ = 0;
  warm_ = false;
}

void Screen::warm() {
  if (warm_) return;
  warm_ = true;
  warmedLevel_ = false;
  composedSinceWarming_ = 0;
  atlas().setInPlay(false);
  if (!find<FollowCamera>()) return;  // a menu can afford to draw its pages as they open
  warmedLevel_ = true;
  Painter painter(workspace_->list, atlas(), size_);
  painter.warming = true;
  atlas().gather();
  paintScene(painter);
  const Painter world = painter.within(worldToScreen(size_));
  Painter overlays = painter;
  overlays.layer = AtlasLayer::kScreen;
  for (const Object* prototype : Prototypes::current().all()) paintTree(*prototype, world, overlays);
  atlas().settle(workspace_->list);
}

const DrawList& Screen::compose() {
  if (atlasLimit_ > 0 && atlas().pixelCount() > atlasLimit_) forgetPictures();
  DrawList& list = workspace_->list;
  list.clear();
  const Camera* camera = mainCamera();
  list.background = premultiplied((camera ? camera->background : Camera::kUsualBackground).withAlpha(1));
  workspace_->drawables.paint(Painter(list, atlas(), size_));
  atlas().settle(list);
  if (atlasLimit_ == 0) atlasLimit_ = atlas().pixelCount() + kSparePixels;
  // The first frame after the warming has all that it gathered; later ones need not wait for a picture.
  atlas().setInPlay(warmedLevel_ && composedSinceWarming_++ > 0);
  return list;
}

const Bitmap& Screen::capture() {
  workspace_->offScreen.draw(compose(), atlas(), static_cast<int>(size_.x), static_cast<int>(size_.y));
  return workspace_->offScreen.frame();
}

bool Screen::shot(const std::string& path) {
  return IMG_SavePNG(surfaceOver(capture()).get(), path.c_str()) == 0;
}

}  // namespace shabgard
