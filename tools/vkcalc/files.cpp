// vkcalc info and vkcalc resave: read a house file of any layout the
// program reads (the current "ytc", the older "ytb" and "yta", the 2004
// ".ty0" and ".ty2" files); print what it holds or write it in the current
// layout.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "commands.h"
#include "model/datafile.h"
#include "model/document.h"
#include "platform/ui.h"

namespace vkcalc {

namespace {

// Remembers the last message the program would have shown, as
// "caption: text"; questions get their first answer.
class LastMessageUi : public vk::UserInterface {
 public:
  std::string last;

  vk::MsgAnswer Message(std::string_view caption, std::string_view text, vk::MsgIcon,
                        vk::MsgButtons buttons) override {
    last.assign(caption);
    last += ": ";
    last += text;
    return buttons == vk::MsgButtons::Ok || buttons == vk::MsgButtons::OkCancel
               ? vk::MsgAnswer::Ok
               : vk::MsgAnswer::Yes;
  }
};

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

// The layout a file was read in: its magic, and for the 2004 files, whose
// magic "yt8" covers two layouts, the extension that told them apart.
std::string LayoutOf(const std::string& magic, const std::filesystem::path& path) {
  if (magic != vk::kMagicYt8) return magic;
  std::string ext = path.extension().string();
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext.size() > 1 ? ext.substr(1) : ext;
}

nlohmann::json Describe(const vk::Document& d, const std::string& magic,
                        const std::string& layout) {
  nlohmann::json plans = nlohmann::json::array();
  for (int p = 0; p < vk::PlanCount; ++p) {
    nlohmann::json storeys = nlohmann::json::array();
    for (int s = 0; s < vk::StoreyCount; ++s) {
      nlohmann::json counts = nlohmann::json::object();
      int kind = 0;
      vk::ForEachElementTable(
          d.model, [&](const auto& t) { counts[vk::kElementKindNames[kind++]] = t.count[p][s]; });
      storeys.push_back(counts);
    }
    plans.push_back({{"plan", p}, {"storeys", d.model.TopStorey[p] + 1}, {"counts", storeys}});
  }
  return {{"magic", magic}, {"layout", layout}, {"plans", plans}};
}

}  // namespace

int CmdInfo(const Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: vkcalc info FILE\n");
    return 2;
  }
  try {
    auto d = vk::NewDocument();
    LastMessageUi ui;
    std::string magic;
    if (!vk::LoadHouseFile(args[0], *d, ui, &magic)) return Fail(ui.last);
    std::cout << Describe(*d, magic, LayoutOf(magic, args[0])).dump(2) << "\n";
    return 0;
  } catch (const std::exception& e) {
    return Fail(std::string("vkcalc info: ") + e.what());
  }
}

int CmdResave(const Args& args) {
  // With --backup the save is the window's 上書き保存: an existing OUT is
  // kept as its .BAK backup, then replaced in one step.
  Args files;
  bool backup = false;
  for (const std::string& a : args) {
    if (a == "--backup")
      backup = true;
    else
      files.push_back(a);
  }
  if (files.size() != 2) {
    std::fprintf(stderr, "usage: vkcalc resave IN OUT [--backup]\n");
    return 2;
  }
  try {
    auto d = vk::NewDocument();
    LastMessageUi ui;
    if (!vk::LoadHouseFile(files[0], *d, ui)) return Fail(ui.last);
    ui.last.clear();
    if (!vk::SaveDataFileToPath(*d, files[1], ui, backup)) return Fail(ui.last);
    // What the save says beside (a backup kept as it was, or of a shorter
    // name) goes to the user as the window shows it.
    if (!ui.last.empty()) std::fprintf(stderr, "%s\n", ui.last.c_str());
    return 0;
  } catch (const std::exception& e) {
    return Fail(std::string("vkcalc resave: ") + e.what());
  }
}

}  // namespace vkcalc
