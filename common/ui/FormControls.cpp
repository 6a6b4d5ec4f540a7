// A form's controls found by their table names, and what the form does
// with them.
#include "ui/Form.h"

#include "ui/Diagnostics.h"

// A form's controls are looked up by their table name through Require, which gives a row index,
// kFormIndex for the form's own name, or kUnknown after reporting the name. Both special values
// lie above every row index, so each accessor treats them alike with one range test; only Handle
// checks the form's name first to return the form's window. The accessors go through the live
// window when one exists and otherwise do nothing or give an empty result. Enable and Show act on
// a control together with everything whose container chain leads to it, as collected by
// WithContents.
size_t Form::Require(const std::wstring& name) const {
  if (name == def_.name) return kFormIndex;
  for (size_t i = 0; i < controls_.size(); ++i)
    if (name == controls_[i].def.name) return i;
  // With strict names on, an unknown name throws UnknownControl; otherwise it is reported here and
  // the caller gets kUnknown.
  const std::wstring message = L"Form '" + std::wstring(def_.name) + L"' has no control '" + name + L"'";
  if (StrictControlNames()) throw UnknownControl(Utf8(message));
  ReportDiagnostic(message);
  return kUnknown;
}

std::wstring Form::NameAt(size_t index) const {
  // Every index outside controls_ gives the form's name, kUnknown as well as kFormIndex, which is
  // how diagnostics from Fire name the form itself.
  return index < controls_.size() ? controls_[index].def.name : def_.name;
}

const Form::Control* Form::Find(const std::wstring& name) const {
  size_t index = Require(name);
  return index < controls_.size() ? &controls_[index] : nullptr;
}

Form::Control* Form::Find(const std::wstring& name) {
  size_t index = Require(name);
  return index < controls_.size() ? &controls_[index] : nullptr;
}

// Depth first: a frame at row 2 holding row 5, which holds row 7, gives {2, 5, 7}. Each row's
// container is resolved through Require, so a container name the table lacks is reported on every
// call.
std::vector<size_t> Form::WithContents(size_t index) const {
  std::vector<size_t> all{index};
  for (size_t i = 0; i < controls_.size(); ++i) {
    const wchar_t* container = controls_[i].def.container;
    if (container && Require(container) == index) {
      auto inner = WithContents(i);
      all.insert(all.end(), inner.begin(), inner.end());
    }
  }
  return all;
}

HWND Form::Handle(const std::wstring& name) const {
  if (name == def_.name) return hwnd_;
  const Control* control = Find(name);
  return control ? control->hwnd : nullptr;
}

std::wstring Form::Caption() const {
  if (!hwnd_) return {};
  // The buffer is one wider for the terminator, and the resize keeps only what GetWindowTextW
  // copied: for "Hello" the length is 5, the buffer 6, the copy 5, and the result holds 5
  // characters.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Form::SetCaption(const std::wstring& caption) { SetWindowTextW(hwnd_, caption.c_str()); }

std::wstring Form::Text(const std::wstring& name) const {
  HWND hwnd = Handle(name);
  if (!hwnd) return {};
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Form::SetText(const std::wstring& name, const std::wstring& text) {
  if (HWND hwnd = Handle(name)) SetWindowTextW(hwnd, text.c_str());
}

bool Form::IsChecked(const std::wstring& name) const {
  HWND hwnd = Handle(name);
  // Only BST_CHECKED counts, so the middle state of a three-state box reads as unchecked.
  return hwnd && SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Form::SetChecked(const std::wstring& name, bool checked) {
  if (HWND hwnd = Handle(name)) SendMessageW(hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Form::IsEnabled(const std::wstring& name) const {
  HWND hwnd = Handle(name);
  return hwnd && IsWindowEnabled(hwnd);
}

void Form::Enable(const std::wstring& name, bool enabled) {
  size_t index = Require(name);
  if (index >= controls_.size()) return;
  for (size_t i : WithContents(index)) {
    // A timer row has no window: disabling stops a running timer, but enabling does not restart
    // it, so StartTimer must be called again.
    if (controls_[i].def.kind == Kind::Timer) {
      if (!enabled) StopTimer(controls_[i].def.name);
    } else if (controls_[i].hwnd) {
      EnableWindow(controls_[i].hwnd, enabled);
    }
  }
}

bool Form::IsVisible(const std::wstring& name) const {
  HWND hwnd = Handle(name);
  // This is the control's own WS_VISIBLE bit, so a control reads as visible while its form is
  // still hidden, unlike IsWindowVisible.
  return hwnd && (GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE);
}

void Form::Show(const std::wstring& name, bool visible) {
  size_t index = Require(name);
  if (index >= controls_.size()) return;
  for (size_t i : WithContents(index))
    if (controls_[i].hwnd) ShowWindow(controls_[i].hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void Form::Focus(const std::wstring& name) {
  HWND hwnd = Handle(name);
  if (!hwnd) return;
  lastFocus_ = hwnd;  // kept for when the form shows or is activated again
  // A form not yet shown takes it as it shows: focus moved earlier would
  // wake the input method before the window is on the screen.
  if (IsWindowVisible(hwnd_)) SetFocus(hwnd);
}

void Form::MoveControl(const std::wstring& name, int leftTwips, int topTwips) {
  Control* control = Find(name);
  if (!control) return;
  // The position is written into the table row, so a later LayOut keeps it. Clearing container
  // detaches the control from its frame, so WithContents and BuildMenu no longer count it as held.
  control->def.left = leftTwips;
  control->def.top = topTwips;
  control->def.container = nullptr;
  if (hwnd_) LayOut();
}

std::wstring Form::Tag(const std::wstring& name) const {
  const Control* control = Find(name);
  // Tags live in the row, not in a window: they can be set before the form loads, and WM_DESTROY,
  // which clears only hwnd and timerRunning, leaves them.
  return control ? control->tag : std::wstring();
}

void Form::SetTag(const std::wstring& name, const std::wstring& tag) {
  if (Control* control = Find(name)) control->tag = tag;
}

void Form::StartTimer(const std::wstring& name, UINT milliseconds) {
  size_t index = Require(name);
  if (index >= controls_.size() || !hwnd_) return;
  // The timer id is numbered like the control ids, kFirstId plus the row (row 3 gives 103), and
  // WM_TIMER maps it back. A timer needs the window, so a call before the form is created does
  // nothing.
  SetTimer(hwnd_, kFirstId + index, milliseconds, nullptr);
  controls_[index].timerRunning = true;
}

void Form::StopTimer(const std::wstring& name) {
  size_t index = Require(name);
  // The timerRunning flag skips KillTimer for a timer never started; WM_DESTROY clears the flag,
  // because the timers go with the window.
  if (index >= controls_.size() || !hwnd_ || !controls_[index].timerRunning) return;
  KillTimer(hwnd_, kFirstId + index);
  controls_[index].timerRunning = false;
}
