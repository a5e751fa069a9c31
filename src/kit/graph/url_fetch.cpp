// A fetch through the module "gstreamer".
#include "kit/graph/url_fetch.h"

#include "kit/module/module.h"

std::unique_ptr<CUrlFetch> StartUrlFetch(const std::string& url, std::size_t maxBytes) {
  // When the lookup gives no function, the result is a null fetch; otherwise the unique_ptr owns
  // what start returns.
  auto* start = module::Function<CUrlFetch*(const char*, std::size_t)>("gstreamer", "bramble_start_url_fetch");
  return std::unique_ptr<CUrlFetch>(start ? start(url.c_str(), maxBytes) : nullptr);
}
