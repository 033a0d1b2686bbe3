#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "run/pool_object.h"
#include "run/spawnable_behaviour.h"

namespace plumora {
namespace {

class Rock : public SpawnableBehaviour {
 public:
  void SetInitialScale() override {}
};

long Complaints() {
  const auto& lines = Log::Captured();
  return std::count_if(lines.begin(), lines.end(), [](const LogLine& line) {
    return line.level == LogLevel::Info && line.text == "Error: no ISpawnable component found!";
  });
}

// The template is looked at when its pool is given its index, as the editor looks at a
// template; its copies, made then or later, carry the index without a word.
TEST(PoolObjectTemplate, IsCheckedForASpawnableWhenItsIndexIsSet) {
  Engine engine;
  Log::SetEcho(false);
  Log::ClearCapture();
  PoolObject plain{.template_ = Template("Plain", [](GameObject&) {})};
  plain.SetTemplateID(3);
  EXPECT_EQ(Complaints(), 1);
  for (int i = 0; i < 3; ++i) engine.Instantiate(plain.template_);
  EXPECT_EQ(Complaints(), 1);

  PoolObject rocks{.template_ = Template("Rocks", [](GameObject& root) { root.AddComponent<Rock>(); })};
  rocks.SetTemplateID(7);
  EXPECT_EQ(Complaints(), 1);
  EXPECT_EQ(engine.Instantiate(rocks.template_)->GetComponent<Rock>()->GetObjectID(), 7);
  // The look leaves nothing in the scene.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(engine.ObjectCount(), 4u);
}

}  // namespace
}  // namespace plumora
