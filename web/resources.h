#pragma once
// The page files compiled into the program (built from web/res by
// cmake/EmbedResources.cmake): each under its path below res/, with a
// leading slash ("/app.js", "/lang/de.json").

#include <cstddef>
#include <string_view>
#include <vector>

namespace parlavo::web {

struct Resource {
  std::string_view path;
  const char* data;
  size_t size;
};

extern const std::vector<Resource> kResources;

}  // namespace parlavo::web
