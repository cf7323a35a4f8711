#pragma once
// What setup reads from setup.inf beyond the lines themselves: the platform
// sections, the components of the products section and the product-wide
// uninstall line.

#include <optional>
#include <string>
#include <vector>

#include "setup/core/inf_file.h"

namespace parlavo::setup {

// Component flags (field 4 of a products line).
inline constexpr int kFlagChecked = 1;
inline constexpr int kFlagRestart = 2;
inline constexpr int kFlagSystemFiles = 4;

struct Product {
  std::string key;
  std::string name;            // field 1
  std::string installSection;  // field 2
  std::string removeSection;   // field 3
  int flags = 0;               // field 4
  int image = 0;               // field 5
  std::string description;     // field 6
  std::optional<std::string> version;  // field 7
  int lineNumber = 0;
};

struct UninstallLine {
  std::string key;
  std::string displayName;
};

class SetupDescription {
 public:
  // Reads the file and chooses the platform sections (the Windows NT order:
  // base.NT5, base.NTx86, base.NT, base; the first with a line).
  std::optional<InfError> Load(const std::string& path);
  std::optional<InfError> Parse(std::string_view text);

  const InfFile& inf() const { return inf_; }
  const std::string& installSection() const { return installSection_; }
  const std::string& removeSection() const { return removeSection_; }
  const std::string& productsSection() const { return productsSection_; }

  // Every line of the products section, components or not, in file order.
  const std::vector<Product>& productLines() const { return products_; }
  // The lines with an install section (field 2): the components.
  std::vector<Product> Components() const;
  const Product* FindProduct(const std::string& key) const;
  std::optional<UninstallLine> Uninstall() const;

 private:
  void ChooseSections();

  InfFile inf_;
  std::string installSection_;
  std::string removeSection_;
  std::string productsSection_;
  std::vector<Product> products_;
};

// Number field as the Exec and products lines read them: decimal, hexadecimal
// with 0x or octal with a leading 0; 0 for text that is not a number.
long ParseNumber(const std::string& text);

}  // namespace parlavo::setup
