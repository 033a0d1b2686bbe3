#pragma once
#include <string_view>

#include "platform/ads/ad_service.h"

namespace plumora::test {

/// The shape of a phone's bridge to its ad network: every placement always loaded, banners
/// left to the network, and what becomes of a video (StartShow) left to the test.
class PhoneAdService : public AdService {
 public:
  bool IsSupported() const override { return true; }
  void Initialize(std::string_view) override {}
  bool IsReady() const override { return true; }
  bool IsReady(std::string_view) const override { return true; }
  void ShowBanner(std::string_view) override {}
  void HideBanner() override {}
};

}  // namespace plumora::test
