// How a form turns window messages into the events of its controls.
#include "ui/Form.h"

#include <commctrl.h>
#include <shellapi.h>

#include <exception>

#include "ui/ControlName.h"
#include "ui/Diagnostics.h"
#include "ui/FormFonts.h"

void Form::On(const std::wstring& name, EventKind kind, Handler handler) {
  size_t index = Require(name);
  // An unknown name is reported by Require and the handler is dropped. A second On for the same
  // control and event replaces the first. kFormIndex is a valid key, for the form's own Close.
  if (index != kUnknown) handlers_[{index, kind}] = std::move(handler);
}

void Form::Raise(const std::wstring& name, EventKind kind) {
  Event event{kind};
  Raise(name, event);
}

void Form::Raise(const std::wstring& name, Event& event) {
  size_t index = Require(name);
  // A raised event goes through Fire, so EndProgram and the exception catching apply to it just as
  // to a real one.
  if (index != kUnknown) Fire(index, event);
}

void Form::Fire(size_t index, Event& event) {
  // Once the program ends, nothing more runs in its windows.
  if (EndRequested()) return;
  auto handler = handlers_.find({index, event.kind});
  if (handler == handlers_.end()) return;
  // A failing handler leaves its step undone and the program goes on; the
  // mistake is reported with where it happened.
  auto report = [&](const std::wstring& what) {
    ReportDiagnostic(L"Form '" + std::wstring(def_.name) + L"', control '" + NameAt(index) + L"', event " +
                     EventName(event.kind) + L": " + what);
  };
  try {
    handler->second(event);
  } catch (const std::exception& e) {
    // The text of e.what() is taken as UTF-8.
    report(FromUtf8(e.what()));
  } catch (...) {
    report(L"an exception of unknown type");
  }
}

void Form::Fire(size_t index, EventKind kind, int item) {
  Event event{kind};
  event.item = item;
  Fire(index, event);
}

int Form::IndexOfButton(unsigned style) const {
  for (size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i].def.kind == Kind::Button && (controls_[i].def.style & style)) return static_cast<int>(i);
  return -1;
}

int Form::IndexOfFocusedButton() const {
  const HWND focus = GetFocus();
  // Only a Button row counts, so focus in a text box gives -1.
  for (size_t i = 0; focus && i < controls_.size(); ++i)
    if (controls_[i].hwnd == focus && controls_[i].def.kind == Kind::Button) return static_cast<int>(i);
  return -1;
}

LRESULT CALLBACK Form::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE carries the Form given as the creation parameter. Storing it in GWLP_USERDATA and
  // setting hwnd_ here lets HandleMessage serve every later message. Any message that arrives
  // before it finds no form and goes to DefWindowProcW.
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!form) return DefWindowProcW(hwnd, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case DM_GETDEFID: {
      // The dialog keyboard asks which control is the default. The answer is the control id in the
      // low word, with DC_HASDEFID in the high word marking it valid; 0 means there is none.
      int index = IndexOfButton(Style::Default);
      return index < 0 ? 0 : MAKELRESULT(kFirstId + index, DC_HASDEFID);
    }
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
    case WM_NEXTDLGCTL: {
      // The dialog keyboard asks for this on a label's mnemonic.
      HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_TIMER:
      // Ids below kFirstId belong to no row, and the first test guards the unsigned subtraction.
      if (wParam >= static_cast<WPARAM>(kFirstId) && wParam - kFirstId < controls_.size())
        Fire(wParam - kFirstId, EventKind::Timer);
      return 0;
    case WM_ACTIVATE:
      // On deactivation the focus is remembered, and on activation it is restored only if that
      // window is still a child of the form.
      if (LOWORD(wParam) == WA_INACTIVE)
        lastFocus_ = GetFocus();
      else if (lastFocus_ && IsChild(hwnd_, lastFocus_))
        SetFocus(lastFocus_);
      return 0;
    case WM_CLOSE: {
      Event event{EventKind::Close};
      Fire(kFormIndex, event);
      // A Close handler can set cancel to keep the form open; with no handler the form closes.
      if (!event.cancel) Close();
      return 0;
    }
    case WM_DPICHANGED:
      // The new DPI is in HIWORD(wParam), and lParam points at the window rectangle suggested for
      // it.
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<RECT*>(lParam));
      return 0;
    case WM_DESTROY:
      RemoveControlName(hwnd_);
      // Clearing hwnd makes Handle give nullptr, and clearing timerRunning stops StopTimer from
      // killing a timer that went with the window.
      for (auto& control : controls_) {
        if (control.hwnd) RemoveControlName(control.hwnd);
        control.hwnd = nullptr;
        control.timerRunning = false;
      }
      return 0;
    case WM_NCDESTROY:
      hwnd_ = nullptr;
      closed_ = true;
      // The fonts are released at WM_NCDESTROY, after the controls that used them are gone.
      fonts_.reset();
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Form::OnCommand(WPARAM wParam, LPARAM) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // Enter and Esc arrive from the dialog keyboard handling as IDOK / IDCANCEL;
  // a default or cancel button that is disabled or hidden does not take them.
  if (id == IDOK || id == IDCANCEL) {
    int index = IndexOfButton(id == IDOK ? Style::Default : Style::Cancel);
    // Without a default button, Enter presses the button that has the focus.
    if (id == IDOK && index < 0) index = IndexOfFocusedButton();
    // The default or cancel button is tested by its own window state, so one turned off through
    // Enable or Show takes no Enter or Esc.
    if (index >= 0 && IsWindowEnabled(controls_[index].hwnd) &&
        (GetWindowLongW(controls_[index].hwnd, GWL_STYLE) & WS_VISIBLE))
      Fire(static_cast<size_t>(index), EventKind::Click);
    return;
  }
  if (id < kFirstId || static_cast<size_t>(id - kFirstId) >= controls_.size()) return;
  const size_t index = static_cast<size_t>(id - kFirstId);
  HWND hwnd = controls_[index].hwnd;
  switch (controls_[index].def.kind) {
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::OptionButton:
      if (code == BN_CLICKED && IsWindowEnabled(hwnd)) Fire(index, EventKind::Click);
      break;
    case Kind::Label:
    case Kind::Picture:
      if (code == STN_CLICKED) Fire(index, EventKind::Click);
      if (code == STN_DBLCLK) Fire(index, EventKind::DoubleClick);
      break;
    case Kind::TextBox:
      if (code == EN_CHANGE) Fire(index, EventKind::Change);
      break;
    case Kind::ListBox:
      // The event's item is the selected line as it stands after the change.
      if (code == LBN_SELCHANGE) Fire(index, EventKind::Click, ListBox(hwnd).Selected());
      if (code == LBN_DBLCLK) Fire(index, EventKind::DoubleClick, ListBox(hwnd).Selected());
      break;
    case Kind::ComboBox:
    case Kind::ComboList:
      if (code == CBN_SELCHANGE) Fire(index, EventKind::Click, ComboBox(hwnd).Selected());
      if (code == CBN_EDITCHANGE) Fire(index, EventKind::Change);
      if (code == CBN_DBLCLK) Fire(index, EventKind::DoubleClick, ComboBox(hwnd).Selected());
      break;
    default:
      break;
  }
}

LRESULT Form::OnNotify(const NMHDR& header) {
  // The unsigned subtraction wraps when idFrom is below kFirstId; the explicit test catches that
  // case first.
  const size_t index = header.idFrom - kFirstId;
  if (header.idFrom < static_cast<UINT_PTR>(kFirstId) || index >= controls_.size() ||
      controls_[index].def.kind != Kind::CheckList)
    return 0;
  if (header.code == NM_DBLCLK) {
    Fire(index, EventKind::DoubleClick, reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
  } else if (header.code == LVN_ITEMCHANGED && quiet_ == 0) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    if (!(change.uChanged & LVIF_STATE) || change.iItem < 0) return 0;
    // A toggled check box changes the state-image bits and gives Change; a line that becomes
    // selected gives Click. One notification can give both.
    if ((change.uNewState ^ change.uOldState) & LVIS_STATEIMAGEMASK) Fire(index, EventKind::Change, change.iItem);
    if ((change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED))
      Fire(index, EventKind::Click, change.iItem);
  }
  return 0;
}

void Form::HookControl(HWND hwnd, size_t index) {
  // The hook is stored in the user data before the procedure is swapped, because ControlProc reads
  // it from the first message it receives.
  Hook& hook = hooks_.emplace_back(Hook{this, index, nullptr});
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&hook));
  hook.original =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Form::ControlProc)));
}

LRESULT CALLBACK Form::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* hook = reinterpret_cast<const Hook*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return hook->form->HandleControlMessage(*hook, hwnd, message, wParam, lParam);
}

LRESULT Form::HandleControlMessage(const Hook& hook, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const size_t index = hook.index;
  switch (message) {
    case WM_GETDLGCODE: {
      // A field that handles Enter itself keeps it from the dialog keyboard.
      const auto* msg = reinterpret_cast<const MSG*>(lParam);
      // The control answers first. DLGC_WANTMESSAGE is then added only for an Enter key-down on an
      // EnterKey row; msg may be null when the question is a general one.
      LRESULT code = CallWindowProcW(hook.original, hwnd, message, wParam, lParam);
      if ((controls_[index].def.style & Style::EnterKey) && msg && msg->message == WM_KEYDOWN &&
          msg->wParam == VK_RETURN)
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_CHAR: {
      Event event{EventKind::KeyPress};
      event.key = static_cast<wchar_t>(wParam);
      Fire(index, event);
      // A KeyPress handler may change the character, which then goes on to the control, or set it
      // to 0 to swallow it.
      if (event.key == 0) return 0;
      wParam = event.key;
      break;
    }
    case WM_DROPFILES: {
      auto drop = reinterpret_cast<HDROP>(wParam);
      Event event{EventKind::DropFiles};
      // 0xFFFFFFFF asks for the number of files. Each path's length is asked first and the buffer
      // made one larger for the terminator, then trimmed to what was copied.
      UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
      for (UINT i = 0; i < count; ++i) {
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
        event.files.push_back(path);
      }
      // The drop handle is freed before the handler runs, so the event carries only the copied
      // paths.
      DragFinish(drop);
      Fire(index, event);
      return 0;
    }
    case WM_SETCURSOR:
      // The hand cursor applies only over the client area. Returning TRUE keeps the control from
      // setting its own cursor.
      if ((controls_[index].def.style & Style::HandCursor) && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
  }
  // Focus and mouse-up events fire after the control has handled the message, so a handler sees
  // the new state, for example focus already moved.
  LRESULT result = CallWindowProcW(hook.original, hwnd, message, wParam, lParam);
  switch (message) {
    case WM_SETFOCUS:
      Fire(index, EventKind::GotFocus);
      break;
    case WM_KILLFOCUS:
      Fire(index, EventKind::LostFocus);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      Event event{EventKind::MouseUp};
      // Buttons are numbered 1 for left, 2 for right and 4 for middle.
      event.button = message == WM_LBUTTONUP ? 1 : message == WM_RBUTTONUP ? 2 : 4;
      Fire(index, event);
      break;
    }
  }
  return result;
}
