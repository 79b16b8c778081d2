// Sets a global of the game for one test and puts back what the test found, however the test
// ends: the stage number and the chosen character outlive a scene.
//
//   class PackingRoadTest : public StageFixture {
//       ScopedValue<int> chapter{LoadingScene::sceneNum, 3};   // as the ironing chapter left it
//       ScopedValue<int> character{SelectionScene::GirlSelected};   // only kept
//   };
#pragma once

template <class T>
class ScopedValue {
  public:
    explicit ScopedValue(T& global) : global_(global), saved_(global) {}
    ScopedValue(T& global, T value) : ScopedValue(global) { global_ = value; }
    ~ScopedValue() { global_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& global_;
    T saved_;
};
