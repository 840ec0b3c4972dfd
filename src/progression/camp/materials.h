#pragma once

#include "keys/progression.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Text;


/// The notice that tells how much of a material the player now has.
class materialshower : public Component {
 public:
  std::string materialmodel;  ///< The letter of the material to tell of.
  Ref<Object> materialui;     ///< The notice: its second child is the picture, its first text the count.
  List<Picture> materialpic;  ///< Wood, cloth and stone.

  /// Shows the notice; for an unknown letter, as it last was.
  void NOTIF();
  void tellOf(std::string_view letter);

  EXPOSE(materialmodel, materialui, materialpic, NOTIF, tellOf)
};

/// A heap of one material. It keeps no record, so it is there again each time its level is played.
class BaseMaterials : public Component {
 public:
  std::string type;  ///< The material's letter.
  int meghdar = 0;   ///< The amount.

  void triggerBegin(Shape& other) override;

  EXPOSE(type, meghdar)
};

/// Keeps four texts at the counts of wood, cloth and stone and the level of the main hall.
class MaterialManager : public Component {
 public:
  Ref<Text> text0, text1, text2, text3;

  void update() override;

  EXPOSE(text0, text1, text2, text3)
};

}  // namespace shabgard
