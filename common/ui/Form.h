#pragma once
// A dialog window made from its table (ControlTable.h). A tool's dialog derives
// from Form, attaches its handlers by control name in its constructor and
// fills itself in Load(). A name the table does not hold is a mistake that
// the form reports at once (Diagnostics.h).
#include "ui/WindowLayer.h"

#include <windows.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/WindowPosition.h"
#include "ui/ControlTable.h"
#include "ui/Events.h"
#include "ui/ListControls.h"
#include "ui/Prompts.h"

class FormFonts;

class Form {
 public:
  Form(const FormDef& def, std::vector<ControlDef> controls, Prompts& prompts = SystemPrompts());
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // The program's main window: creates and loads the form, shows it (centred
  // unless Load placed it) and returns when it has been closed or the
  // program ends; the program's exit code.
  int Run();
  // Creates, loads and shows the form over `owner`, which stays disabled
  // until the form is closed; returns then, or when the program ends.
  void ShowModal(HWND owner);
  void ShowModal(Form& owner) { ShowModal(owner.hwnd()); }
  // Creates, loads and shows the form and returns at once; its events run
  // in the loop of whoever waits (Run, ShowModal or DoEvents).
  void ShowModeless(HWND owner = nullptr);
  // Creates and loads the form without showing it (for a caller that works
  // with its controls, such as a test).
  void LoadHidden(HWND owner = nullptr);
  // Unloads the form: the window goes and its Run or ShowModal returns.
  void Close();
  // Ends the program: every form's message loop returns, no handler runs
  // any more, and Run gives the code to wWinMain, so that destructors run.
  // The handler that calls it returns right after.
  static void EndProgram(int exitCode = 0);
  // The code EndProgram was called with; nothing while the program goes on.
  static std::optional<int> EndRequested();
  // Lets the window events that are waiting run, then returns.
  static void DoEvents();

  // One handler per control and event; the form's own name for Close.
  void On(const std::wstring& name, EventKind kind, Handler handler);
  // Runs a control's handler as if the event had happened.
  void Raise(const std::wstring& name, EventKind kind);
  // The same with the event's details (a mouse button, a list line).
  void Raise(const std::wstring& name, Event& event);

  HWND hwnd() const { return hwnd_; }
  HWND Handle(const std::wstring& name) const;
  bool IsLoaded() const { return hwnd_ != nullptr; }
  Prompts& prompts() const { return prompts_; }

  std::wstring Caption() const;
  void SetCaption(const std::wstring& caption);
  std::wstring Text(const std::wstring& name) const;
  void SetText(const std::wstring& name, const std::wstring& text);
  bool IsChecked(const std::wstring& name) const;
  void SetChecked(const std::wstring& name, bool checked);  // raises no Click
  bool IsEnabled(const std::wstring& name) const;
  void Enable(const std::wstring& name, bool enabled);  // a frame with all it holds
  bool IsVisible(const std::wstring& name) const;
  void Show(const std::wstring& name, bool visible);  // a frame with all it holds
  void Focus(const std::wstring& name);
  void MoveControl(const std::wstring& name, int leftTwips, int topTwips);
  std::wstring Tag(const std::wstring& name) const;
  void SetTag(const std::wstring& name, const std::wstring& tag);
  void StartTimer(const std::wstring& name, UINT milliseconds);
  void StopTimer(const std::wstring& name);
  // Shows a menu of the table at a point of the client area and raises Click
  // for the entry chosen (its number in its array as the event's item).
  void PopupMenu(const std::wstring& name, int leftTwips, int topTwips);

  ListBox List(const std::wstring& name) const { return ListBox(Handle(name)); }
  ComboBox Combo(const std::wstring& name) const { return ComboBox(Handle(name)); }
  CheckList Checks(const std::wstring& name) { return CheckList(Handle(name), quiet_); }

  // The form's outer position and size and the screen's size, in twips.
  POINT PositionTwips() const;
  void MoveTwips(int left, int top);
  SIZE SizeTwips() const;
  SIZE ScreenTwips() const;
  // Moves the form to where it was last closed; an edge not stored (0)
  // centres it on the screen.
  void MoveToStored(const WindowPlace& stored);

 protected:
  // Runs after the window and its controls exist, before the form shows.
  virtual void Load() {}

 private:
  struct Control {
    ControlDef def;
    HWND hwnd = nullptr;
    std::wstring tag = {};
    bool timerRunning = false;
  };
  // A control window whose procedure the form has replaced, and the way back.
  // The hook stands in the control's user data: a property, as
  // SetWindowSubclass keeps it, is a round trip to the server under Wine for
  // every message.
  struct Hook {
    Form* form;
    size_t index;
    WNDPROC original;
  };

  // Life of the window (Form.cpp).
  void Create(HWND owner);
  void CreateControl(size_t index);
  void LayOut();
  SIZE OuterSize(DWORD style, DWORD exStyle) const;
  RECT TwipsRect(size_t index) const;
  RECT PixelRect(size_t index) const;
  void Dress(size_t index);
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  void ShowAndWait();

  // Window messages to events (FormEvents.cpp).
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleControlMessage(const Hook& hook, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void HookControl(HWND hwnd, size_t index);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnNotify(const NMHDR& header);
  void Fire(size_t index, Event& event);
  void Fire(size_t index, EventKind kind, int item = -1);
  int IndexOfButton(unsigned style) const;
  int IndexOfFocusedButton() const;

  // Menus (FormMenus.cpp).
  HMENU BuildMenu(size_t index) const;

  // Controls by name (FormControls.cpp). Require reports a name that the
  // table does not hold and gives kUnknown.
  size_t Require(const std::wstring& name) const;
  const Control* Find(const std::wstring& name) const;
  Control* Find(const std::wstring& name);
  std::wstring NameAt(size_t index) const;
  std::vector<size_t> WithContents(size_t index) const;

  static constexpr size_t kFormIndex = static_cast<size_t>(-1);
  static constexpr size_t kUnknown = static_cast<size_t>(-2);
  static constexpr int kFirstId = 100;

  FormDef def_;
  std::vector<Control> controls_;
  std::deque<Hook> hooks_;  // a deque keeps their addresses
  Prompts& prompts_;
  std::map<std::pair<size_t, EventKind>, Handler> handlers_;
  std::unique_ptr<FormFonts> fonts_;
  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  HWND lastFocus_ = nullptr;
  UINT dpi_ = 96;
  bool closed_ = false;
  int quiet_ = 0;
};
