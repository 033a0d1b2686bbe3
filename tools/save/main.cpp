// plumora-save: prints a save file as JSON, or says whether the game can read it.
//   plumora-save dump FILE    the file as JSON on stdout
//   plumora-save check FILE   one line: readable by the game, or why not
// Exit codes: 0 readable, 1 damaged (or not a save file), 2 wrong usage.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "json_dump.h"
#include "platform/log/log.h"
#include "save_file.h"

namespace {

constexpr int kReadable = 0;
constexpr int kDamaged = 1;
constexpr int kUsage = 2;

/// Reads FILE as a save file, or prints why it cannot be read.
std::optional<plumora::SaveFileRead> Read(const std::string& path) {
  std::string error;
  std::optional<std::vector<std::uint8_t>> bytes = plumora::LoadFileBytes(path, error);
  if (!bytes) {
    std::fprintf(stderr, "%s: damaged: %s\n", path.c_str(), error.c_str());
    return std::nullopt;
  }
  plumora::SaveFileRead read = plumora::ReadSaveFile(*bytes);
  if (!read.result.graph) {
    std::fprintf(stderr, "%s: damaged %s: %s\n", path.c_str(), read.kind->description, read.result.error.c_str());
    return std::nullopt;
  }
  return read;
}

int Dump(const std::string& path) {
  std::optional<plumora::SaveFileRead> read = Read(path);
  if (!read) return kDamaged;
  // Twice the reader's own limit leaves room for the shared strings every table has.
  std::optional<nlohmann::ordered_json> json = plumora::GraphToJson(*read->result.graph, 2 * plumora::kNrbfMaxValues);
  if (!json) {
    std::fprintf(stderr, "%s: damaged: its shared references unfold into too much to print\n", path.c_str());
    return kDamaged;
  }
  nlohmann::ordered_json out{{"file", read->kind->name}, {"root", std::move(*json)}};
  std::printf("%s\n", out.dump(2).c_str());
  return kReadable;
}

int Check(const std::string& path) {
  std::optional<plumora::SaveFileRead> read = Read(path);
  if (!read) return kDamaged;
  if (!read->refused.empty()) {
    std::fprintf(stderr, "%s: damaged %s: %s\n", path.c_str(), read->kind->description, read->refused.c_str());
    return kDamaged;
  }
  std::printf("%s: readable %s\n", path.c_str(), read->kind->description);
  return kReadable;
}

}  // namespace

int main(int argc, char** argv) {
  // The reader logs its refusals; this tool prints them itself, once.
  plumora::Log::SetEcho(false);
  CLI::App app{"Prints and checks Plumora's save files (\"powerups\", \"achievements\")."};
  app.require_subcommand(1);
  std::string path;
  CLI::App* dump = app.add_subcommand("dump", "Print the save file as JSON");
  dump->add_option("FILE", path, "The save file")->required()->check(CLI::ExistingFile);
  CLI::App* check = app.add_subcommand("check", "Say whether the save file reads, and why not");
  check->add_option("FILE", path, "The save file")->required()->check(CLI::ExistingFile);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    int code = app.exit(error);
    return code == 0 ? kReadable : kUsage;
  }
  return dump->parsed() ? Dump(path) : Check(path);
}
