/*
 * One worker thread turns recipes into 16-bit samples while callers queue orders and pick up
 * results. The mutex guards both lists and the stop flag, but is released during synthesis, so a
 * long sound delays neither ordering nor collecting. Only pointers are queued, so a recipe must
 * outlive its order.
 */
#include "platform/audio/workshop.h"

#include <limits>
#include <utility>

#include "platform/audio/synthesis/synthesiser.h"

namespace shabgard {

using namespace synthesis;

namespace {

Workshop::Made make(const Recipe& recipe) {
  const std::vector<float> samples = synthesise(recipe);
  Workshop::Made made{&recipe, std::vector<std::int16_t>(samples.size())};
  for (size_t i = 0; i < samples.size(); ++i) {
    // Full scale is 32767 either way, and the cast drops the fraction: 0.5 gives 16383.
    made.samples[i] = static_cast<std::int16_t>(samples[i] * std::numeric_limits<std::int16_t>::max());
  }
  return made;
}

}  // namespace

Workshop::Workshop() : worker_([this] { work(); }) {}

Workshop::~Workshop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Orders still queued are dropped; the join waits only for a sound already being made.
  ordered_.notify_all();
  worker_.join();
}

void Workshop::hurry(const Recipe& recipe) {
  const std::lock_guard lock(mutex_);
  orders_.push_front(&recipe);
  ordered_.notify_one();
}

std::vector<Workshop::Made> Workshop::collect() {
  const std::lock_guard lock(mutex_);
  return std::exchange(made_, {});
}

void Workshop::order(const Recipe& recipe) {
  const std::lock_guard lock(mutex_);
  orders_.push_back(&recipe);
  ordered_.notify_one();
}

void Workshop::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ordered_.wait(lock, [this] { return stopping_ || !orders_.empty(); });
    if (stopping_) return;
    const Recipe* recipe = orders_.front();
    orders_.pop_front();
    lock.unlock();
    Made made = make(*recipe);
    lock.lock();
    made_.push_back(std::move(made));
  }
}

}  // namespace shabgard
