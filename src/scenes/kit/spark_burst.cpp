/*
 * Makes the star images of a burst, all stacked at the centre of its root, and hands them to the
 * burst component together with their reach.
 */
#include "scenes/kit/spark_burst.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/spark_burst.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/widgets.h"

namespace plumora::kit {

UISparkBurst* AddSparkBurst(Transform& parent, const SparkBurstDef& def) {
  GameObject* root = CreateUIObject(parent.gameObject().GetEngine(), def.name, parent, def.place);
  auto* burst = root->AddComponent<UISparkBurst>();
  burst->reach = def.reach;
  for (int i = 0; i < def.count; ++i) {
    Image* spark = AddImage(root->transform(), "Spark." + std::to_string(i), At(kCentre, {}, Square(def.sparkSide)),
                            "art/fx/star.svg", def.color);
    // Each spark starts hidden, so nothing is seen at the centre before the burst plays.
    spark->gameObject().SetActive(false);
    burst->sparks.push_back(spark);
  }
  return burst;
}

}  // namespace plumora::kit
