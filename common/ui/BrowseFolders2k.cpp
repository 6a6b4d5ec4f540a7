/*
 * Shows the shell's Browse For Folder dialog through its automation object and turns the chosen
 * folder into a file-system path. BrowseForFolder sets up COM for the thread and starts the tree
 * at a special folder or at a path. It then asks the chosen Folder for its title. FoundPath
 * resolves the path through the parent folder or through the folder's own item, and
 * ChosenFolderPath lets a title with a drive letter override that path. Releaser and Text hold the
 * COM objects and BSTRs, so each is freed on every return.
 */
#include "ui/BrowseFolders2k.h"

#include <windows.h>
#include <shldisp.h>

#include <memory>

namespace {

constexpr wchar_t kPrompt[] = L"Bitte wählen Sie den Zielordner, in den die Datei(en) kopiert werden sollen ...";
constexpr long kOnlyFileSystemFolders = 1;

struct Releaser {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <typename T>
using Com = std::unique_ptr<T, Releaser>;

// Owns one BSTR. out() hands its address to a COM getter, and the destructor frees whatever the
// field then holds; SysFreeString accepts null.
class Text {
 public:
  Text() = default;
  explicit Text(const std::wstring& text) : bstr_(SysAllocString(text.c_str())) {}
  ~Text() { SysFreeString(bstr_); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  BSTR get() const { return bstr_; }
  BSTR* out() { return &bstr_; }
  // The length comes from SysStringLen, so a BSTR with embedded nulls keeps its full length.
  std::wstring str() const { return bstr_ ? std::wstring(bstr_, SysStringLen(bstr_)) : std::wstring(); }

 private:
  BSTR bstr_ = nullptr;
};

std::wstring PathOf(FolderItem* item) {
  Text path;
  // A null item or a failed getter gives empty text, which FoundPath treats as no answer.
  if (!item || FAILED(item->get_Path(path.out()))) return {};
  return path.str();
}

// The chosen folder's path as its parent folder names it; where the shell
// cannot say (a parent it does not give, a display name that is no file
// name), the folder's own item.
std::wstring FoundPath(Folder* folder, const Text& displayName) {
  Folder* rawParent = nullptr;
  if (SUCCEEDED(folder->get_ParentFolder(&rawParent)) && rawParent) {
    Com<Folder> parent(rawParent);
    FolderItem* rawItem = nullptr;
    if (SUCCEEDED(parent->ParseName(displayName.get(), &rawItem)) && rawItem) {
      Com<FolderItem> item(rawItem);
      if (std::wstring path = PathOf(item.get()); !path.empty()) return path;
    }
  }
  Folder2* rawFolder2 = nullptr;
  // Only Folder2 offers get_Self; without it no path is found, and the result is empty.
  if (FAILED(folder->QueryInterface(IID_Folder2, reinterpret_cast<void**>(&rawFolder2))) || !rawFolder2) return {};
  Com<Folder2> folder2(rawFolder2);
  FolderItem* rawSelf = nullptr;
  if (FAILED(folder2->get_Self(&rawSelf)) || !rawSelf) return {};
  Com<FolderItem> self(rawSelf);
  return PathOf(self.get());
}

}  // namespace

std::wstring ChosenFolderPath(const std::wstring& displayName, const std::wstring& foundPath) {
  const size_t colon = displayName.find(L':');
  // With no colon, or a colon at index 0 with no letter before it, the path found through the
  // shell is kept.
  if (colon == std::wstring::npos || colon == 0) return foundPath;
  // For "Daten (D:)" the first colon is at index 8, so the letter at index 7 gives "D:\".
  return std::wstring(1, displayName[colon - 1]) + L":\\";
}

std::wstring BrowseFolder(const FolderRoot& root) {
  // The result is kept so that CoUninitialize undoes only a successful call. S_FALSE, meaning the
  // thread was already set up the same way, also counts and is balanced. A thread in another
  // apartment model gets an error and is left as it is.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::wstring result;
  IShellDispatch* rawShell = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_Shell, nullptr, CLSCTX_INPROC_SERVER, IID_IShellDispatch,
                                 reinterpret_cast<void**>(&rawShell))) &&
      rawShell) {
    Com<IShellDispatch> shell(rawShell);
    VARIANT start;
    VariantInit(&start);
    if (const SpecialFolder* folder = std::get_if<SpecialFolder>(&root)) {
      start.vt = VT_I4;
      start.lVal = static_cast<int>(*folder);
    } else {
      start.vt = VT_BSTR;
      // The BSTR belongs to the VARIANT and is freed by VariantClear below.
      start.bstrVal = SysAllocString(std::get<std::wstring>(root).c_str());
    }
    const Text prompt(kPrompt);
    Folder* rawFolder = nullptr;
    // Owner window 0: the dialog has no owner. A null folder leaves the result empty.
    if (SUCCEEDED(shell->BrowseForFolder(0, prompt.get(), kOnlyFileSystemFolders, start, &rawFolder)) && rawFolder) {
      Com<Folder> folder(rawFolder);
      Text displayName;
      // The title is the display name, not a path; ChosenFolderPath checks it for a drive letter
      // before it takes the found path.
      if (SUCCEEDED(folder->get_Title(displayName.out())))
        result = ChosenFolderPath(displayName.str(), FoundPath(folder.get(), displayName));
    }
    VariantClear(&start);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return result;
}
