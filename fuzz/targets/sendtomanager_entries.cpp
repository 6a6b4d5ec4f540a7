// The Send-To manager's entries: the list takes every entry file once, in
// name order, each line's text is its file's name before the first point,
// the lookup of a line gives that line's file and nothing beyond the list,
// and the name shown is cut at 17 characters without splitting one.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Text.h"
#include "rules/EntryListing.h"
#include "rules/SelectionDisplay.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Lines of the input are file names; a name's length picks its attribute word.
  std::vector<ListedFile> listing;
  for (const std::wstring& name : Lines(WideText(data, size)))
    listing.push_back({name, name.size() % 3 == 0 ? 34u : 32u});

  const std::vector<EntryLine> lines = EntryLines(listing);
  const auto entries = std::count_if(listing.begin(), listing.end(),
                                     [](const ListedFile& file) { return IsEntryFile(file.name); });
  PROPERTY(static_cast<std::ptrdiff_t>(lines.size()) == entries);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PROPERTY(IsEntryFile(lines[i].fileName));
    PROPERTY(lines[i].text == EntryText(lines[i].fileName));
    PROPERTY(lines[i].fileName.starts_with(lines[i].text));
    PROPERTY(EntryFileOfLine(lines, static_cast<int>(i)) == lines[i].fileName);

    const std::wstring caption = NameCaption(lines[i].text);
    PROPERTY(caption.starts_with(L"Name: "));
    const std::wstring shown = caption.substr(6);
    if (CharacterCount(lines[i].text) > 18) {
      PROPERTY(shown.ends_with(L"...") && CharacterCount(shown) == 20);
      PROPERTY(lines[i].text.starts_with(shown.substr(0, shown.size() - 3)));
    } else {
      PROPERTY(shown == lines[i].text);
    }
  }
  PROPERTY(!EntryFileOfLine(lines, -1));
  PROPERTY(!EntryFileOfLine(lines, static_cast<int>(lines.size())));

  std::vector<std::wstring> paths;
  for (const EntryLine& line : lines) paths.push_back(EntryPath(L"C:\\SendTo", line.fileName));
  const std::wstring list = ShellPathList(paths);
  PROPERTY(std::count(list.begin(), list.end(), L'\0') == static_cast<std::ptrdiff_t>(paths.size()) + 1);
  PROPERTY(list.ends_with(L'\0'));
  return 0;
}
