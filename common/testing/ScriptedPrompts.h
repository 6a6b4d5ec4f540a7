#pragma once
// Answers the prompts of logic tests from a script and records what was asked.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/Prompts.h"

struct AskedMessage {
  std::wstring text;
  std::wstring title;
  UINT style;
};

struct AskedInput {
  std::wstring prompt;
  std::wstring title;
  std::wstring proposed;
};

class ScriptedPrompts final : public Prompts {
 public:
  // Answers to give, in order. When they run out: IDOK, the empty text
  // (Cancel), no file (Cancel) and no folder (Cancel).
  std::deque<int> buttons;
  std::deque<std::wstring> inputs;
  std::deque<std::optional<std::wstring>> files;
  std::deque<std::wstring> folders;

  std::vector<AskedMessage> messages;
  std::vector<AskedInput> inputPrompts;
  std::vector<OpenFileRequest> fileRequests;
  std::vector<FolderRoot> folderRoots;

  int Message(HWND, const std::wstring& text, const std::wstring& title, UINT style) override {
    messages.push_back({text, title, style});
    return Next(buttons, IDOK);
  }

  std::wstring Input(HWND, const std::wstring& prompt, const std::wstring& title,
                     const std::wstring& proposed) override {
    inputPrompts.push_back({prompt, title, proposed});
    return Next(inputs, std::wstring());
  }

  std::optional<std::wstring> OpenFile(HWND, const OpenFileRequest& request) override {
    fileRequests.push_back(request);
    return Next(files, std::optional<std::wstring>());
  }

  std::wstring BrowseFolder(const FolderRoot& root) override {
    folderRoots.push_back(root);
    return Next(folders, std::wstring());
  }

 private:
  template <typename T>
  static T Next(std::deque<T>& answers, T fallback) {
    if (answers.empty()) return fallback;
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
};
