/*
 * Loads or parses setup.inf through the InfFile member and then picks the platform variant of the
 * install, remove and products sections, turning each products line into a Product. Load and Parse
 * both end in ChooseSections only after a successful read, so a failed read leaves the chosen
 * section names and the product list as they were. Components, FindProduct and Uninstall read only
 * that cached state.
 */
#include "setup/core/setup_description.h"

#include <cerrno>
#include <cstdlib>

namespace parlavo::setup {

long ParseNumber(const std::string& text) {
  // errno is cleared first because strtol sets it only on a range error; an overflowing number
  // gives 0 instead of LONG_MAX. Base 0 picks up 0x and a leading 0, and trailing text is ignored:
  // "12abc" gives 12.
  errno = 0;
  long value = std::strtol(text.c_str(), nullptr, 0);
  return errno ? 0 : value;
}

std::optional<InfError> SetupDescription::Load(const std::string& path) {
  if (auto error = inf_.Load(path)) return error;
  ChooseSections();
  return std::nullopt;
}

std::optional<InfError> SetupDescription::Parse(std::string_view text) {
  if (auto error = inf_.Parse(text)) return error;
  ChooseSections();
  return std::nullopt;
}

void SetupDescription::ChooseSections() {
  auto choose = [this](const std::string& base) {
    // The first suffix whose section holds a line wins, so with both Install.NT5 and Install.NT
    // filled, Install.NT5 is used; the bare name is the fallback even when it has no lines either.
    for (const char* suffix : {".NT5", ".NTx86", ".NT"}) {
      if (inf_.HasLines(base + suffix)) return base + suffix;
    }
    return base;
  };
  installSection_ = choose("Install");
  removeSection_ = choose("Remove");
  productsSection_ = choose("Products");
  products_.clear();
  for (const InfLine& line : inf_.Lines(productsSection_)) {
    Product product;
    product.key = line.key;
    product.name = line.Field(1);
    product.installSection = line.Field(2);
    product.removeSection = line.Field(3);
    // Flags and image are decimal only, unlike ParseNumber: "0x4" gives 0 here, as does an empty
    // field.
    product.flags = static_cast<int>(std::strtol(line.Field(4).c_str(), nullptr, 10));
    product.image = static_cast<int>(std::strtol(line.Field(5).c_str(), nullptr, 10));
    product.description = line.Field(6);
    // A line with fewer than seven fields leaves version empty, which differs from an empty
    // seventh field.
    if (line.HasField(7)) product.version = line.Field(7);
    product.lineNumber = line.lineNumber;
    products_.push_back(std::move(product));
  }
}

std::vector<Product> SetupDescription::Components() const {
  std::vector<Product> components;
  for (const Product& product : products_) {
    if (!product.installSection.empty()) components.push_back(product);
  }
  return components;
}

const Product* SetupDescription::FindProduct(const std::string& key) const {
  for (const Product& product : products_) {
    // Keys compare without regard to case and the first match wins on duplicates; the pointer
    // refers into products_ and is invalid after the next Load or Parse.
    if (EqualsNoCase(product.key, key)) return &product;
  }
  return nullptr;
}

std::optional<UninstallLine> SetupDescription::Uninstall() const {
  const InfLine* line = inf_.FindLine(installSection_, "Uninstall");
  if (!line || line->Field(1).empty()) return std::nullopt;
  // The display name falls back to the key when field 2 is missing or empty.
  return UninstallLine{line->Field(1), line->HasField(2) && !line->Field(2).empty() ? line->Field(2) : line->Field(1)};
}

}  // namespace parlavo::setup
