#pragma once
// The wait window, shown while the upload run connects and uploads: a
// short text and a looping clip. Closing it cancels the run.
#include <functional>

#include "ui/Form.h"

class FilesDialog : public Form {
 public:
  // `closing` runs when the window closes as the user closes it.
  explicit FilesDialog(std::function<void()> closing, Prompts& prompts = SystemPrompts());

  // Closes the window with what that sets off, as at the end of the run.
  void Unload();
  // Closes it quietly: a connect of the client's own button has ended.
  void Dismiss();

 private:
  void Load() override;
  void StopClip();

  std::function<void()> closing_;
};
