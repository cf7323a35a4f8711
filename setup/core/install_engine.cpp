/*
 * Carries out the install and remove sections of a parsed setup description against the file
 * system, key store, service manager and launcher in os_. RunSections first builds a Plan of every
 * file and shortcut operation and checks each path, so a planning error stops before anything is
 * run or changed. It then runs phase-1 Exec lines, stops services, commits files, applies key
 * directives and services, writes shortcuts, starts services and runs phase-2 Exec lines. Files
 * that cannot be replaced or deleted now are appended as pairs to a pending multi-string value for
 * RunPendingOperations, and restart is set. Failures are stored in error_ by Fail, which returns
 * false.
 */
#include "setup/core/install_engine.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "setup/core/desktop_entry.h"
#include "setup/core/run_options.h"

namespace parlavo::setup {

namespace fs = std::filesystem;

// Each file operation has a from and a to path; deletes use only from. A Shortcut with make false
// is one to delete, and then only file and folder are used.
struct InstallEngine::Plan {
  struct FileOp {
    fs::path from, to;
    int line = 0;
    bool cab = false;
  };
  struct Shortcut {
    bool make = true;
    fs::path folder, file;
    std::string name, target, args, icon;
    bool open = false;
  };
  std::vector<FileOp> deletes, renames, copies;
  std::vector<Shortcut> shortcuts;
};

namespace {

bool EndsWithCab(const std::string& name) { return name.size() >= 4 && EqualsNoCase(name.substr(name.size() - 4), ".cab"); }

// With no separator, npos + 1 wraps to 0 and the whole name is returned.
std::string BaseName(const std::string& name) { return name.substr(name.find_last_of("/\\") + 1); }

// Each field of each line with `key`, with its line.
template <typename Fn>
void ForEachValue(const InfFile& inf, const std::string& section, const char* key, Fn fn) {
  for (const InfLine& line : inf.Lines(section)) {
    if (!EqualsNoCase(line.key, key)) continue;
    for (const std::string& value : line.fields) {
      // Empty fields are skipped, so callbacks may read value[0] without a length check.
      if (!value.empty()) fn(value, line);
    }
  }
}

// Accepts short and long root names in any letter case and returns the short form; callers skip
// lines whose root is unknown.
std::optional<std::string> RootOf(const std::string& root) {
  std::string lower = ToLower(root);
  if (lower == "hklm" || lower == "hkey_local_machine") return "HKLM";
  if (lower == "hkcu" || lower == "hkey_current_user") return "HKCU";
  if (lower == "hkcr" || lower == "hkey_classes_root") return "HKCR";
  if (lower == "hku" || lower == "hkey_users") return "HKU";
  return std::nullopt;
}

// Busy targets are queued for the next run instead of failing the install.
bool IsRetryLater(std::error_code ec) {
  return ec == std::errc::device_or_resource_busy || ec == std::errc::text_file_busy;
}

}  // namespace

std::string UninstallKey(const std::string& productKey) {
  return "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + productKey;
}

std::string DescribeError(const EngineError& error) {
  std::string text;
  switch (error.code) {
    case kErrorPathOutside: text = "The path " + error.subject + " leaves the folders setup may write to"; break;
    case kErrorMissingSection: text = "The section " + error.subject + " is missing"; break;
    case kErrorUnknownDirectory: text = "Unknown directory " + error.subject; break;
    case kErrorServiceSection: text = "The service section " + error.subject + " is missing or empty"; break;
    case kErrorService: text = "The service " + error.subject + " could not be set up"; break;
    case kErrorKey: text = "The key " + error.subject + " could not be written"; break;
    // Codes other than the engine's own are errno values.
    default: text = std::strerror(error.code) + (error.subject.empty() ? "" : ": " + error.subject); break;
  }
  if (error.line > 0) text += " (line " + std::to_string(error.line) + ")";
  return text + ".";
}

// Every existing copy of group is removed first. A position "-name" puts group after name, while
// "+name" or a bare name puts it before; when name is not in the list, after appends and before
// prepends. i is the index of name plus one, with 0 meaning not found. Example: {A, B, C} with G
// and "-B" gives {A, B, G, C}, and with "+B" gives {A, G, B, C}.
std::vector<std::string> ApplyServiceGroupOrder(std::vector<std::string> list, const std::string& group,
                                                const std::string& position) {
  std::erase(list, group);
  bool after = !position.empty() && position[0] == '-';
  std::string name = !position.empty() && (position[0] == '-' || position[0] == '+') ? position.substr(1) : position;
  auto found = std::find(list.begin(), list.end(), name);
  std::size_t i = found == list.end() ? 0 : static_cast<std::size_t>(found - list.begin()) + 1;
  if (after) {
    list.insert(i == 0 ? list.end() : list.begin() + static_cast<long>(i), group);
  } else {
    list.insert(i == 0 ? list.begin() : list.begin() + static_cast<long>(i - 1), group);
  }
  return list;
}

// Pending entries come in pairs of path and new path. An empty new path means delete, and an odd
// last element is ignored. Pairs whose path no longer exists are dropped (a dangling link still
// exists), failed ones are kept, and the value is deleted once nothing is left.
void RunPendingOperations(KeyStore& store, FileSystem& files) {
  std::vector<std::string> pending = store.GetMulti(kPendingKey, kPendingValue);
  if (pending.empty()) return;
  std::vector<std::string> left;
  for (std::size_t i = 0; i + 1 < pending.size(); i += 2) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(pending[i]))) continue;
    ec = pending[i + 1].empty() ? files.Remove(pending[i]) : files.Replace(pending[i], pending[i + 1]);
    if (ec) left.insert(left.end(), {pending[i], pending[i + 1]});
  }
  if (left.empty()) {
    store.DeleteValue(kPendingKey, kPendingValue);
  } else {
    store.SetMulti(kPendingKey, kPendingValue, left);
  }
}

std::string ReplaceWindowHandle(const std::string& parameters, std::uint64_t handle) {
  char text[24];
  // Only the low 32 bits are used, as eight lowercase hex digits after 0x: 0x1A2B becomes
  // 0x00001a2b.
  std::snprintf(text, sizeof text, "0x%08" PRIx32, static_cast<std::uint32_t>(handle));
  std::string out;
  std::size_t i = 0;
  while (true) {
    std::size_t percent = parameters.find('%', i);
    if (percent == std::string::npos || !EqualsNoCase(std::string_view(parameters).substr(percent, 6), "%hwnd%")) {
      out.append(parameters, i);
      return out;
    }
    out.append(parameters, i, percent - i);
    out += text;
    i = percent + 6;
  }
}

// Keeps only the latest error and returns false, so callers can write return Fail(...).
bool InstallEngine::Fail(int code, int line, std::string subject) {
  error_ = EngineError{code, line, std::move(subject)};
  return false;
}

// Gives the line of the product line naming the section, or 0 when there is none, which
// DescribeError then leaves out.
int InstallEngine::LineOfSection(const std::string& section) const {
  for (const Product& product : inf_.productLines()) {
    if (EqualsNoCase(product.installSection, section) || EqualsNoCase(product.removeSection, section)) {
      return product.lineNumber;
    }
  }
  return 0;
}

// Every %N% pair must be kTargetDirId, giving the target folder, or 1, giving the source folder;
// any other number makes the whole text unusable. A lone last '%' is copied. Backslashes become
// slashes afterwards, in the inserted folders too: %N%\bin\app with N = kTargetDirId gives
// <target>/bin/app.
std::optional<std::string> InstallEngine::ExpandDirIds(const std::string& text) const {
  std::string out;
  std::size_t i = 0;
  while (true) {
    std::size_t open = text.find('%', i);
    std::size_t close = open == std::string::npos ? open : text.find('%', open + 1);
    if (close == std::string::npos) {
      out.append(text, i);
      break;
    }
    out.append(text, i, open - i);
    long id = ParseNumber(text.substr(open + 1, close - open - 1));
    if (id == kTargetDirId) {
      out += Target().string();
    } else if (id == 1) {
      out += paths_.sourceDir.string();
    } else {
      return std::nullopt;
    }
    i = close + 1;
  }
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

// A file section's folder comes from its own [DestinationDirs] line, else from DefaultDestDir,
// else it is the target folder. Only kTargetDirId is accepted in field 1, and field 2 must stay
// inside the target. error is an out parameter because the method is const.
std::optional<fs::path> InstallEngine::DestDirOf(const std::string& fileSection, EngineError& error) const {
  const InfLine* line = inf_.inf().FindLine("DestinationDirs", fileSection);
  if (!line) line = inf_.inf().FindLine("DestinationDirs", "DefaultDestDir");
  if (!line) return Target();
  if (ParseNumber(line->Field(1)) != kTargetDirId) {
    error = EngineError{kErrorUnknownDirectory, line->lineNumber, line->Field(1)};
    return std::nullopt;
  }
  auto dir = ResolveInside(Target(), line->Field(2));
  if (!dir) error = EngineError{kErrorPathOutside, line->lineNumber, line->Field(2)};
  return dir;
}

// Plans a copy section, or a single file when name starts with '@'; name is never empty here
// because ForEachValue skips empty values. A single file goes to the DefaultDestDir folder as one
// line whose field 1 is the name without '@'.
bool InstallEngine::PlanCopySection(const InfLine& directive, const std::string& name, Plan& plan) {
  bool single = name[0] == '@';
  auto dir = DestDirOf(single ? "DefaultDestDir" : name, error_);
  if (!dir) return false;
  std::vector<InfLine> lines;
  if (single) {
    lines.push_back(InfLine{"", {name.substr(1)}, directive.lineNumber});
  } else if (!inf_.inf().Find(name)) {
    return Fail(kErrorMissingSection, directive.lineNumber, name);
  } else {
    lines = inf_.inf().Lines(name);
  }
  for (const InfLine& line : lines) {
    std::string target = line.Field(1);
    // Field 1 names the destination and field 2 the source, which defaults to the same name.
    std::string source = line.Field(2).empty() ? target : line.Field(2);
    auto to = ResolveInside(*dir, target);
    auto from = ResolveInside(paths_.sourceDir, source);
    // An empty name, a name resolving to the folder itself and any path leaving its folder are
    // refused.
    if (target.empty() || !to || *to == *dir) return Fail(kErrorPathOutside, line.lineNumber, target);
    if (!from) return Fail(kErrorPathOutside, line.lineNumber, source);
    bool cab = EqualsNoCase(BaseName(source), BaseName(target)) && EndsWithCab(target);
    plan.copies.push_back({*from, *to, line.lineNumber, cab});
  }
  return true;
}

bool InstallEngine::PlanFiles(const std::string& section, Plan& plan) {
  bool ok = true;
  ForEachValue(inf_.inf(), section, "CopyFiles", [&](const std::string& name, const InfLine& line) {
    // Once ok is false, && skips planning the remaining sections, and the first error stays in
    // error_.
    ok = ok && PlanCopySection(line, name, plan);
  });
  for (const char* key : {"DelFiles", "RenFiles"}) {
    bool rename = std::strcmp(key, "RenFiles") == 0;
    ForEachValue(inf_.inf(), section, key, [&](const std::string& name, const InfLine& directive) {
      if (!ok) return;
      if (!inf_.inf().Find(name)) {
        ok = Fail(kErrorMissingSection, directive.lineNumber, name);
        return;
      }
      auto dir = DestDirOf(name, error_);
      if (!dir) {
        ok = false;
        return;
      }
      for (const InfLine& line : inf_.inf().Lines(name)) {
        auto first = ResolveInside(*dir, line.Field(1));
        // For RenFiles, field 1 is the new name and field 2 the old one, hence the swapped order
        // below; DelFiles uses field 1 for both.
        auto second = ResolveInside(*dir, rename ? line.Field(2) : line.Field(1));
        if (line.Field(1).empty() || !first || !second || *first == *dir || *second == *dir) {
          ok = Fail(kErrorPathOutside, line.lineNumber, line.Field(1));
          return;
        }
        if (rename) {
          plan.renames.push_back({*second, *first, line.lineNumber, false});
        } else {
          plan.deletes.push_back({*first, {}, line.lineNumber, false});
        }
      }
    });
  }
  return ok;
}

// MakeIcons and DelIcons lines share one layout: 1 folder code, 2 name, 3 target, 4 arguments, 5
// icon, 7 open the folder when nonzero. Lines lacking a required field, or with a code longer than
// 15 characters or unknown, are skipped without an error; only a name leaving its folder or an
// unknown directory number fails.
bool InstallEngine::PlanShortcuts(const std::string& section, Plan& plan) {
  bool ok = true;
  for (const char* key : {"MakeIcons", "DelIcons"}) {
    bool make = std::strcmp(key, "MakeIcons") == 0;
    ForEachValue(inf_.inf(), section, key, [&](const std::string& name, const InfLine& directive) {
      if (!ok) return;
      if (!inf_.inf().Find(name)) {
        ok = Fail(kErrorMissingSection, directive.lineNumber, name);
        return;
      }
      for (const InfLine& line : inf_.inf().Lines(name)) {
        if (line.Field(1).empty() || line.Field(2).empty() || (make && line.Field(3).empty())) continue;
        auto folder = line.Field(1).size() <= 15 ? FolderOfCode(line.Field(1), paths_) : std::nullopt;
        if (!folder) continue;
        // The file name is field 2 plus .desktop; the name shown is its base name.
        auto file = ResolveInside(*folder, line.Field(2) + ".desktop");
        if (!file) {
          ok = Fail(kErrorPathOutside, line.lineNumber, line.Field(2));
          return;
        }
        Plan::Shortcut shortcut{make, *folder, *file, BaseName(line.Field(2)), "", line.Field(4), "", false};
        if (make) {
          auto target = ExpandDirIds(line.Field(3));
          // An empty icon field expands to an empty string, which is accepted.
          auto icon = ExpandDirIds(line.Field(5));
          if (!target || !icon) {
            ok = Fail(kErrorUnknownDirectory, line.lineNumber, !target ? line.Field(3) : line.Field(5));
            return;
          }
          shortcut.target = *target;
          shortcut.icon = *icon;
          shortcut.open = ParseNumber(line.Field(7)) != 0;
        }
        plan.shortcuts.push_back(std::move(shortcut));
      }
    });
  }
  return ok;
}

// A section with no lines is accepted only when it is the description's own install or remove
// section; any other is reported at the product line that names it.
bool InstallEngine::BuildPlan(const std::vector<std::string>& sections, Plan& plan) {
  for (const std::string& section : sections) {
    if (!inf_.inf().HasLines(section)) {
      if (EqualsNoCase(section, inf_.installSection()) || EqualsNoCase(section, inf_.removeSection())) continue;
      return Fail(kErrorMissingSection, LineOfSection(section), section);
    }
    if (!PlanFiles(section, plan) || !PlanShortcuts(section, plan)) return false;
  }
  return true;
}

// Reads, appends and writes back the whole value, so pairs keep their order; an empty to marks a
// deletion.
void InstallEngine::Schedule(const fs::path& from, const fs::path& to) {
  std::vector<std::string> pending = os_.store.GetMulti(kPendingKey, kPendingValue);
  pending.push_back(from.string());
  pending.push_back(to.string());
  os_.store.SetMulti(kPendingKey, kPendingValue, pending);
  restart = true;
}

void InstallEngine::DeleteFile(const fs::path& path, std::vector<fs::path>& leftBehind) {
  std::error_code ec = os_.files.Remove(path);
  // When a failed remove leaves no path behind, the file counts as deleted and the folder cleanup
  // runs.
  if (ec && fs::exists(fs::symlink_status(path))) {
    leftBehind.push_back(path);
    Schedule(path, {});
    return;
  }
  // Folders emptied by the removal go too, up to the target folder itself.
  for (fs::path dir = path.parent_path(); IsInside(Target(), dir); dir = dir.parent_path()) {
    // Stops at the first folder that is not an empty folder or cannot be removed, and after the
    // target folder itself.
    if (!fs::is_directory(dir, ec) || !fs::is_empty(dir, ec) || !fs::remove(dir, ec)) break;
    if (dir == Target()) break;
  }
}

bool InstallEngine::CopyFile(const fs::path& from, const fs::path& to, int line) {
  std::error_code ec;
  auto sourceTime = fs::last_write_time(from, ec);
  // Any failure to read the source's time, or a source that is not a regular file, is reported as
  // ENOENT.
  if (ec || !fs::is_regular_file(from)) return Fail(ENOENT, line, from.string());
  // A file is never replaced by an older one; cabinets are always copied as they are.
  auto targetTime = fs::last_write_time(to, ec);
  // Equal times still copy; only a strictly newer target is kept, and a target whose time cannot
  // be read is overwritten.
  if (!ec && targetTime > sourceTime && !EndsWithCab(to.filename().string())) return true;

  fs::create_directories(to.parent_path(), ec);
  if (ec) return Fail(ec.value(), line, to.parent_path().string());
  fs::path temp = to;
  // The copy goes to a sibling file first and takes the source's time, so the newer-file test
  // above sees equal times on the next run; Replace then swaps it in.
  temp += ".setup-new";
  fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::last_write_time(temp, sourceTime, ec);
  if (ec) {
    fs::remove(temp, ec);
    return Fail(ec.value() ? ec.value() : EIO, line, to.string());
  }
  ec = os_.files.Replace(temp, to);
  if (IsRetryLater(ec)) {
    // The new copy stays on disk under its temporary name until the pending move runs.
    Schedule(temp, to);
  } else if (ec) {
    fs::remove(temp);
    return Fail(ec.value(), line, to.string());
  }
  return true;
}

bool InstallEngine::CommitFiles(Plan& plan, const EngineHooks& hooks) {
  // The count covers every planned operation, and fileDone is called once per operation, including
  // renames skipped because their source is missing.
  if (hooks.queueStart) hooks.queueStart(static_cast<int>(plan.deletes.size() + plan.renames.size() + plan.copies.size()));
  auto done = [&] {
    if (hooks.fileDone) hooks.fileDone();
  };
  std::vector<fs::path> leftBehind;
  for (const auto& op : plan.deletes) {
    DeleteFile(op.from, leftBehind);
    done();
  }
  // A folder that holds nothing but files left behind goes at the next run too.
  for (const fs::path& file : leftBehind) {
    fs::path dir = file.parent_path();
    std::size_t files = 0, left = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) files += entry.is_directory() ? 0 : 1;
    for (const fs::path& other : leftBehind) left += other.parent_path() == dir ? 1 : 0;
    // The folder is scheduled after its files, so the pending list deletes them first. Directory
    // entries are not counted, so subfolders do not keep it.
    if (!ec && files == left) Schedule(dir, {});
  }
  for (const auto& op : plan.renames) {
    // A rename whose old name is absent is skipped without an error.
    if (fs::exists(op.from)) {
      if (std::error_code ec = os_.files.Replace(op.from, op.to)) return Fail(ec.value(), op.line, op.from.string());
    }
    done();
  }
  for (const auto& op : plan.copies) {
    // A copy failure stops the remaining copies, and files already copied stay.
    if (!CopyFile(op.from, op.to, op.line)) return false;
    done();
  }
  return true;
}

// In each section, DelReg lines run before AddReg lines. Line fields: 1 root, 2 subkey, 3 value
// name, 4 flags, 5 onward data.
bool InstallEngine::ApplyKeyDirectives(const std::vector<std::string>& sections) {
  bool ok = true;
  for (const std::string& section : sections) {
    for (const char* key : {"DelReg", "AddReg"}) {
      bool add = std::strcmp(key, "AddReg") == 0;
      ForEachValue(inf_.inf(), section, key, [&](const std::string& name, const InfLine& directive) {
        if (!ok) return;
        if (!inf_.inf().Find(name)) {
          ok = Fail(kErrorMissingSection, directive.lineNumber, name);
          return;
        }
        for (const InfLine& line : inf_.inf().Lines(name)) {
          auto root = RootOf(line.Field(1));
          if (!root) continue;
          // An empty subkey addresses the root itself.
          std::string storeKey = line.Field(2).empty() ? *root : *root + "\\" + line.Field(2);
          if (!KeyStore::ValidKey(storeKey)) {
            ok = Fail(kErrorKey, line.lineNumber, storeKey);
            return;
          }
          // Flag 0x4 turns an AddReg line into a value deletion, 0x2 keeps a value that already
          // exists, and the bits kept by the mask 0xFFFF0001 choose the type. Example: flags
          // 0x10003 mask to 0x10001, a number from field 5 that never overwrites.
          long flags = ParseNumber(line.Field(4));
          bool written = true;
          if (!add) {
            // DelReg removes the named value when field 3 is present, even if empty, and the whole
            // key otherwise.
            written = line.HasField(3) ? os_.store.DeleteValue(storeKey, line.Field(3)) : os_.store.DeleteKey(storeKey);
          } else if (flags & 0x4) {
            written = os_.store.DeleteValue(storeKey, line.Field(3));
          } else if (!line.HasField(3) && !line.HasField(5)) {
            written = os_.store.CreateKey(storeKey);
          } else if (!(flags & 0x2) || !os_.store.Get(storeKey, line.Field(3))) {
            StoredValue value;
            long type = flags & 0xFFFF0001;
            if (type == 0x10001) {
              value = {ValueType::kDword, {std::to_string(ParseNumber(line.Field(5)))}};
            } else if (type == 0x10000) {
              // A multi-string takes field 5 and every field after it.
              value = {ValueType::kMultiString, {line.fields.begin() + std::min<std::size_t>(4, line.fields.size()), line.fields.end()}};
            } else {
              // 0x20000 gives an expandable string; any other type, 0 included, gives a plain
              // string.
              value = {type == 0x20000 ? ValueType::kExpandString : ValueType::kString, {line.Field(5)}};
            }
            written = os_.store.Set(storeKey, line.Field(3), value);
          }
          if (!written) {
            ok = Fail(kErrorKey, line.lineNumber, storeKey);
            return;
          }
        }
      });
    }
  }
  return ok;
}

// Field 1 names the service and field 3 the section with its settings. Keys there are matched in
// any letter case, and a key given twice keeps its last value.
bool InstallEngine::AddService(const InfLine& line) {
  const std::string& section = line.Field(3);
  if (!inf_.inf().HasLines(section)) return Fail(kErrorServiceSection, line.lineNumber, section);
  ServiceConfig config;
  config.name = line.Field(1);
  std::optional<std::pair<std::string, std::string>> groupOrder;
  for (const InfLine& entry : inf_.inf().Lines(section)) {
    const std::string& key = entry.key;
    if (EqualsNoCase(key, "DisplayName")) config.displayName = entry.Field(1);
    if (EqualsNoCase(key, "ServiceType")) config.serviceType = ParseNumber(entry.Field(1));
    if (EqualsNoCase(key, "StartType")) config.startType = ParseNumber(entry.Field(1));
    if (EqualsNoCase(key, "ErrorControl")) config.errorControl = ParseNumber(entry.Field(1));
    if (EqualsNoCase(key, "LoadOrderGroup")) config.loadOrderGroup = entry.Field(1);
    if (EqualsNoCase(key, "Dependencies")) config.dependencies = entry.fields;
    if (EqualsNoCase(key, "StartName")) config.startName = entry.Field(1);
    if (EqualsNoCase(key, "ServiceGroupOrder")) groupOrder.emplace(entry.Field(1), entry.Field(2));
    if (EqualsNoCase(key, "ServiceBinary")) {
      auto binary = ExpandDirIds(entry.Field(1));
      if (!binary) return Fail(kErrorUnknownDirectory, entry.lineNumber, entry.Field(1));
      config.binary = *binary;
    }
  }
  if (!os_.services.Install(config)) return Fail(kErrorService, line.lineNumber, config.name);
  if (groupOrder) {
    // The group order list changes only after the service was installed.
    auto list = ApplyServiceGroupOrder(os_.store.GetMulti(kGroupOrderKey, "List"), groupOrder->first, groupOrder->second);
    if (!os_.store.SetMulti(kGroupOrderKey, "List", list)) return Fail(kErrorKey, line.lineNumber, kGroupOrderKey);
  }
  return true;
}

// key chooses the pass. StopService and StartService failures only ask for a restart, while the
// AddService pass also handles DelService lines and stops at the first failure. key is compared
// exactly; line keys ignore case.
bool InstallEngine::ApplyServices(const std::vector<std::string>& sections, const std::string& key) {
  for (const std::string& section : sections) {
    for (const InfLine& line : inf_.inf().Lines(section + ".Services")) {
      const std::string& name = line.Field(1);
      if (key == "StopService" && EqualsNoCase(line.key, key)) {
        if (!os_.services.Stop(name)) restart = true;
      } else if (key == "StartService" && EqualsNoCase(line.key, key)) {
        if (!os_.services.Start(name)) restart = true;
      } else if (key == "AddService" && EqualsNoCase(line.key, "AddService")) {
        if (!AddService(line)) return false;
      } else if (key == "AddService" && EqualsNoCase(line.key, "DelService")) {
        if (!os_.services.Delete(name)) return Fail(kErrorService, line.lineNumber, name);
      }
    }
  }
  return true;
}

void InstallEngine::MakeShortcuts(const Plan& plan) {
  for (const Plan::Shortcut& shortcut : plan.shortcuts) {
    if (!shortcut.make) {
      std::error_code ec;
      fs::remove(shortcut.file, ec);
      // The deletion is not checked; parent folders are tidied with the shortcut folder as the
      // limit.
      RemoveEmptyFolders(shortcut.file.parent_path(), shortcut.folder);
      continue;
    }
    DesktopEntry entry{shortcut.name, {}, fs::path(shortcut.target).parent_path().string(), shortcut.icon};
    // An executable regular file is run directly with the split arguments; anything else is opened
    // through xdg-open and its arguments are dropped.
    bool program = fs::is_regular_file(shortcut.target) && access(shortcut.target.c_str(), X_OK) == 0;
    if (!program) entry.exec.push_back("xdg-open");
    entry.exec.push_back(shortcut.target);
    if (program) {
      for (std::string& word : SplitWords(shortcut.args)) entry.exec.push_back(std::move(word));
    }
    // The folder is opened only when the entry was written.
    if (WriteDesktopEntry(shortcut.file, entry) && shortcut.open) os_.launcher.OpenFolder(shortcut.file.parent_path());
  }
}

void InstallEngine::RunExec(const std::vector<std::string>& sections, int phase) {
  // Flag 1 starts the program without waiting; flag 2 removes the program after it ends, but only
  // when it lies inside the target. Unknown directory numbers, an empty path or a failed start
  // skip the line silently, and a missing working folder means the target folder.
  auto run = [&](const std::string& program, const std::string& parameters, const std::string& workDir, long flags) {
    auto path = ExpandDirIds(program);
    auto dir = ExpandDirIds(workDir.empty() ? Target().string() : workDir);
    if (!path || !dir || path->empty()) return;
    auto pid = os_.launcher.Start(*path, SplitWords(ReplaceWindowHandle(parameters, windowHandle_)), *dir);
    if (!pid || (flags & 1)) return;
    os_.launcher.Wait(*pid);
    // A relative program is resolved against the working folder to find the file to remove.
    fs::path file = fs::path(*path).is_absolute() ? fs::path(*path) : fs::path(*dir) / *path;
    std::error_code ec;
    if ((flags & 2) && IsInside(Target(), file)) fs::remove(file, ec);
  };
  for (const std::string& section : sections) {
    ForEachValue(inf_.inf(), section, "Exec", [&](const std::string& name, const InfLine&) {
      if (name[0] == '@') {
        // An "@program" value has no section: it runs only in phase 2, with no parameters, and is
        // waited for.
        if (phase == 2) run(name.substr(1), "", "", 0);
        return;
      }
      for (const InfLine& line : inf_.inf().Lines(name)) {
        // Lines of an Exec section: 1 phase, 2 program, 3 parameters, 4 working folder, 5 flags.
        if (ParseNumber(line.Field(1)) == phase) run(line.Field(2), line.Field(3), line.Field(4), ParseNumber(line.Field(5)));
      }
    });
  }
}

bool InstallEngine::RunSections(const std::vector<std::string>& sections, const EngineHooks& hooks) {
  auto step = [&](int number) {
    if (hooks.step) hooks.step(number);
  };
  Plan plan;
  // Planning checks every path before anything runs. Services are stopped before the files change
  // and started after the shortcuts; the results of the stop and start passes are not checked.
  if (!BuildPlan(sections, plan)) return false;
  RunExec(sections, 1);
  step(kStepStopServices);
  ApplyServices(sections, "StopService");
  step(kStepFiles);
  if (!CommitFiles(plan, hooks)) return false;
  step(kStepRegistry);
  if (!ApplyKeyDirectives(sections) || !ApplyServices(sections, "AddService")) return false;
  step(kStepShortcuts);
  MakeShortcuts(plan);
  step(kStepStartServices);
  ApplyServices(sections, "StartService");
  step(kStepFinished);
  RunExec(sections, 2);
  return true;
}

// Gives the folder of the first copy section (not an '@' value) that lists a file named setup or
// setup.exe; a section whose folder cannot be resolved leaves the search going.
std::optional<fs::path> InstallEngine::SetupDirOf(const std::string& installSection) const {
  std::optional<fs::path> found;
  ForEachValue(inf_.inf(), installSection, "CopyFiles", [&](const std::string& name, const InfLine&) {
    if (found || name[0] == '@') return;
    for (const InfLine& line : inf_.inf().Lines(name)) {
      if (EqualsNoCase(line.Field(1), "setup") || EqualsNoCase(line.Field(1), "setup.exe")) {
        EngineError ignored;
        found = DestDirOf(name, ignored);
        return;
      }
    }
  });
  return found;
}

fs::path InstallEngine::UninstallEntryFile(const std::string& key) const {
  std::string name;
  // Letters, digits, '-' and '.' are kept and any other character becomes '_': "My App/2" gives
  // uninstall-My_App_2.desktop.
  for (char c : key) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' ? c : '_';
  return paths_.ApplicationsDir() / ("uninstall-" + name + ".desktop");
}

bool InstallEngine::WriteUninstallEntry(const std::string& key, const std::string& name, const fs::path& setupDir,
                                        const std::optional<std::string>& version) {
  std::string storeKey = UninstallKey(key);
  // Each later store write runs only if the previous ones succeeded, and the desktop entry is
  // written only when all of them did. UserTargetDir is stored only when a target folder was
  // chosen.
  if (!os_.store.CreateKey(storeKey)) return false;
  fs::path program = setupDir / "setup";
  bool ok = os_.store.SetString(storeKey, "DisplayName", name) &&
            os_.store.SetString(storeKey, "UninstallString", program.string() + " /remove:" + key);
  if (version) ok = ok && os_.store.SetString(storeKey, "ProductVersion", *version);
  if (targetDir_) ok = ok && os_.store.SetString(storeKey, "UserTargetDir", targetDir_->string());
  std::string label = uninstallLabel_;
  // Only the first %1 in the label is replaced by the product name.
  if (auto at = label.find("%1"); at != std::string::npos) label.replace(at, 2, name);
  DesktopEntry entry{label, {program.string(), "/remove:" + key}, setupDir.string(),
                     "system-software-install"};
  return ok && WriteDesktopEntry(UninstallEntryFile(key), entry);
}

void InstallEngine::DeleteUninstallEntry(const std::string& key) {
  // Results are ignored, so a missing key or file is not an error.
  os_.store.DeleteKey(UninstallKey(key));
  std::error_code ec;
  fs::remove(UninstallEntryFile(key), ec);
}

void InstallEngine::WriteUninstallEntries(const std::vector<std::string>& productList) {
  for (const std::string& key : productList) {
    const Product* product = inf_.FindProduct(key);
    // Only products with a name, an install section and a remove section get an entry. A missing
    // setup folder or a failed write ends the method, and the general uninstall entry is then not
    // written either.
    if (!product || product->name.empty() || product->installSection.empty() || product->removeSection.empty()) continue;
    auto dir = SetupDirOf(product->installSection);
    if (!dir) dir = SetupDirOf(inf_.installSection());
    if (!dir || !WriteUninstallEntry(key, product->name, *dir, product->version)) return;
  }
  if (auto uninstall = inf_.Uninstall()) {
    // The general entry uses the main install section's setup folder and has no version.
    if (auto dir = SetupDirOf(inf_.installSection())) WriteUninstallEntry(uninstall->key, uninstall->displayName, *dir, {});
  }
}

bool InstallEngine::InstallWorker(const std::vector<std::string>& productList, const EngineHooks& hooks) {
  busy = true;
  // The description's own install section always runs first, then each listed product's section.
  std::vector<std::string> sections{inf_.installSection()};
  bool restartAsked = false;
  for (const std::string& key : productList) {
    const Product* product = inf_.FindProduct(key);
    if (!product || product->installSection.empty()) continue;
    sections.push_back(product->installSection);
    restartAsked = restartAsked || (product->flags & kFlagRestart);
  }
  // Entries are written before the sections run, so they remain even when the install fails.
  WriteUninstallEntries(productList);
  bool ok = RunSections(sections, hooks);
  // A restart asked for by a product counts only when the install succeeded; restart may already
  // be set by scheduled files or services.
  if (ok && restartAsked) restart = true;
  busy = false;
  return ok;
}

bool InstallEngine::RemoveWorker(const std::vector<std::string>& productList, const EngineHooks& hooks) {
  busy = true;
  // A stored UserTargetDir is used only when it is an absolute path.
  if (auto dir = FindUserTargetDir(productList); dir && !dir->empty() && (*dir)[0] == '/') targetDir_ = *dir;
  std::vector<std::string> sections;
  bool restartAsked = false;
  for (const std::string& key : productList) {
    const Product* product = inf_.FindProduct(key);
    if (!product || product->removeSection.empty()) continue;
    sections.push_back(product->removeSection);
    restartAsked = restartAsked || (product->flags & kFlagRestart);
  }
  // Counts installed products that are not being removed; the shared remove section runs only when
  // none remain. Example: with A and B installed, removing A leaves 1, so only A's section runs;
  // removing both leaves 0.
  int installed = 0;
  for (const Product& product : inf_.productLines()) {
    if (!os_.store.KeyExists(UninstallKey(product.key))) continue;
    ++installed;
    for (const std::string& key : productList) installed -= EqualsNoCase(key, product.key) ? 1 : 0;
  }
  if (installed == 0) sections.push_back(inf_.removeSection());
  // Uninstall entries are deleted before the sections run.
  for (const std::string& key : productList) DeleteUninstallEntry(key);
  bool ok = RunSections(sections, hooks);
  if (ok && restartAsked) restart = true;
  busy = false;
  return ok;
}

long long InstallEngine::CompareWithInstalled(const Product& product) const {
  // 0 when either side has no version; otherwise the result of CompareVersions on the file's
  // version and the stored one.
  if (!product.version) return 0;
  auto installed = os_.store.GetString(UninstallKey(product.key), "ProductVersion");
  return installed ? CompareVersions(*product.version, *installed) : 0;
}

std::optional<std::string> InstallEngine::FindUserTargetDir(const std::vector<std::string>& keys) const {
  // The given keys are tried first, then every product line's key, then the uninstall key; the
  // first stored value wins.
  std::vector<std::string> all = keys;
  for (const Product& product : inf_.productLines()) all.push_back(product.key);
  if (auto uninstall = inf_.Uninstall()) all.push_back(uninstall->key);
  for (const std::string& key : all) {
    if (auto dir = os_.store.GetString(UninstallKey(key), "UserTargetDir")) return dir;
  }
  return std::nullopt;
}

std::string InstallEngine::DefaultTargetDir() const {
  const InfLine* line = inf_.inf().FindLine("DestinationDirs", "DefaultDestDir");
  std::string sub = line ? line->Field(2) : "";
  while (!sub.empty() && (sub[0] == '\\' || sub[0] == '/')) sub.erase(0, 1);
  fs::path dir = ResolveInside(paths_.ProgramsDir(), sub).value_or(paths_.ProgramsDir());
  std::string text = dir.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace parlavo::setup
