#include "ui/Form.h"

#include <commctrl.h>
#include <shellapi.h>

#include "ui/ControlName.h"
#include "ui/Layout.h"
#include "ui/MessageLoop.h"

namespace {

constexpr wchar_t kFormClass[] = L"SuiteForm";
constexpr size_t kFormIndex = static_cast<size_t>(-1);
constexpr size_t kUnknown = static_cast<size_t>(-2);
constexpr int kFirstId = 100;
// A drop-down list opens this far below its edit field.
constexpr int kDropDownTwips = 2400;

void RegisterFormClass(WNDPROC proc) {
  static bool registered = false;
  if (registered) return;
  INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&common);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  // The icon file has a small picture of its own; without it the class
  // would scale the large one down.
  wc.hIconSm = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  wc.lpszClassName = kFormClass;
  RegisterClassExW(&wc);
  registered = true;
}

bool FontExists(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
        *reinterpret_cast<bool*>(found) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

LOGFONTW MessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  using ForDpi = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
  static auto forDpi = reinterpret_cast<ForDpi>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
  if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) return metrics.lfMessageFont;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HDC screen = GetDC(nullptr);
  int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), systemDpi);
  return metrics.lfMessageFont;
}

HICON PictureIcon(const wchar_t* caption, UINT dpi) {
  if (!caption || !*caption) return nullptr;
  int size = TwipsToPixels(480, dpi);
  if (caption[0] == L'#') {
    auto id = MAKEINTRESOURCEW(_wtoi(caption + 1));
    return static_cast<HICON>(LoadImageW(nullptr, id, IMAGE_ICON, size, size, LR_SHARED));
  }
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), caption, IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

// The fonts of one form at one DPI.
struct Form::Fonts {
  HFONT normal = nullptr;
  HFONT bold = nullptr;
  std::map<std::wstring, HFONT> faces;

  Fonts(const FormDef& def, UINT dpi) {
    LOGFONTW font = MessageFont(dpi);
    if (def.font && FontExists(def.font)) {
      lstrcpynW(font.lfFaceName, def.font, LF_FACESIZE);
      font.lfHeight = -MulDiv(def.fontPoints, static_cast<int>(dpi), 72);
    }
    base = font;
    normal = CreateFontIndirectW(&font);
    font.lfWeight = FW_BOLD;
    bold = CreateFontIndirectW(&font);
  }
  ~Fonts() {
    DeleteObject(normal);
    DeleteObject(bold);
    for (auto& face : faces) DeleteObject(face.second);
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // A face the system lacks is remembered as the form's own font.
  HFONT For(const ControlDef& def) {
    HFONT fallback = def.style & Style::Bold ? bold : normal;
    if (!def.font) return fallback;
    std::wstring key = std::wstring(def.font) + (def.style & Style::Bold ? L"/b" : L"");
    auto found = faces.find(key);
    if (found != faces.end()) return found->second ? found->second : fallback;
    HFONT created = nullptr;
    if (FontExists(def.font)) {
      LOGFONTW font = base;
      lstrcpynW(font.lfFaceName, def.font, LF_FACESIZE);
      if (def.style & Style::Bold) font.lfWeight = FW_BOLD;
      created = CreateFontIndirectW(&font);
    }
    faces[key] = created;
    return created ? created : fallback;
  }

 private:
  LOGFONTW base;
};

Form::Form(const FormDef& def, std::vector<ControlDef> controls, Prompts& prompts)
    : def_(def), prompts_(prompts) {
  for (auto& control : controls) controls_.push_back(Control{control});
}

Form::~Form() {
  if (hwnd_) DestroyWindow(hwnd_);
}

// ---- life of the window -------------------------------------------------

void Form::Create(HWND owner) {
  RegisterFormClass(WindowProc);
  owner_ = owner;
  closed_ = false;
  lastFocus_ = nullptr;
  // Everything is made at its final place and size: moving windows after
  // creation costs more than creating them.
  dpi_ = WindowDpi(owner);
  fonts_ = std::make_unique<Fonts>(def_, dpi_);
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | (def_.minimizeBox ? WS_MINIMIZEBOX : 0);
  DWORD exStyle = WS_EX_CONTROLPARENT | (owner ? WS_EX_DLGMODALFRAME : WS_EX_APPWINDOW);
  SIZE outer = OuterSize(style, exStyle);
  // Centred on the screen, or over the owner.
  RECT area;
  if (owner)
    GetWindowRect(owner, &area);
  else
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  CreateWindowExW(exStyle, kFormClass, def_.caption, style, area.left + (area.right - area.left - outer.cx) / 2,
                  area.top + (area.bottom - area.top - outer.cy) / 2, outer.cx, outer.cy, owner, nullptr,
                  GetModuleHandleW(nullptr), this);
  if (!hwnd_) return;
  SetControlName(hwnd_, def_.name);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->normal), FALSE);
  for (size_t i = 0; i < controls_.size(); ++i) CreateControl(i);
  if (UINT dpi = WindowDpi(hwnd_); dpi != dpi_) {
    dpi_ = dpi;
    fonts_ = std::make_unique<Fonts>(def_, dpi_);
    LayOut();
  }
}

SIZE Form::OuterSize(DWORD style, DWORD exStyle) const {
  return OuterSizeForClient(TwipsToPixels(def_.width, dpi_), TwipsToPixels(def_.height, dpi_), style, exStyle,
                            dpi_);
}

RECT Form::PixelRect(size_t index) const {
  RECT twips = TwipsRect(index);
  RECT rect{TwipsToPixels(twips.left, dpi_), TwipsToPixels(twips.top, dpi_), TwipsToPixels(twips.right, dpi_),
            TwipsToPixels(twips.bottom, dpi_)};
  Kind kind = controls_[index].def.kind;
  if (kind == Kind::ComboBox || kind == Kind::ComboList) rect.bottom += TwipsToPixels(kDropDownTwips, dpi_);
  return rect;
}

void Form::Dress(size_t index) {
  const Control& control = controls_[index];
  SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->For(control.def)), FALSE);
  if (control.def.kind == Kind::CheckList) {
    RECT client;
    GetClientRect(control.hwnd, &client);
    ListView_SetColumnWidth(control.hwnd, 0, client.right - GetSystemMetrics(SM_CXVSCROLL));
  }
  if (control.def.kind == Kind::Picture)
    SendMessageW(control.hwnd, STM_SETICON, reinterpret_cast<WPARAM>(PictureIcon(control.def.caption, dpi_)), 0);
}

void Form::CreateControl(size_t index) {
  Control& control = controls_[index];
  const ControlDef& def = control.def;
  if (def.kind == Kind::Timer || def.kind == Kind::Menu || def.kind == Kind::MenuItem) return;
  const unsigned s = def.style;
  DWORD style = WS_CHILD | (s & Style::Hidden ? 0 : WS_VISIBLE) | (s & Style::Disabled ? WS_DISABLED : 0);
  DWORD exStyle = 0;
  const wchar_t* windowClass = L"STATIC";
  bool tabStop = !(s & Style::NoTabStop);
  switch (def.kind) {
    case Kind::Label:
      style |= SS_LEFT | SS_NOTIFY | (s & Style::Border ? SS_SUNKEN : 0);
      tabStop = false;
      break;
    case Kind::Picture:
      style |= SS_ICON | SS_CENTERIMAGE | SS_NOTIFY | (s & Style::Border ? SS_SUNKEN : 0);
      tabStop = false;
      break;
    case Kind::Button:
      windowClass = L"BUTTON";
      style |= s & Style::Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
      break;
    case Kind::CheckBox:
      windowClass = L"BUTTON";
      style |= BS_AUTOCHECKBOX | BS_MULTILINE;
      break;
    case Kind::OptionButton:
      windowClass = L"BUTTON";
      style |= BS_AUTORADIOBUTTON | BS_MULTILINE;
      break;
    case Kind::Frame:
      windowClass = L"BUTTON";
      style |= BS_GROUPBOX;
      tabStop = false;
      break;
    case Kind::TextBox:
      windowClass = L"EDIT";
      style |= ES_AUTOHSCROLL | (s & Style::Password ? ES_PASSWORD : 0);
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case Kind::ListBox:
      windowClass = L"LISTBOX";
      style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | (s & Style::Sorted ? LBS_SORT : 0) |
               (s & Style::TabStops ? LBS_USETABSTOPS : 0) | (s & Style::MultiSelect ? LBS_EXTENDEDSEL : 0);
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case Kind::CheckList:
      windowClass = WC_LISTVIEWW;
      style |= LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SINGLESEL |
               (s & Style::Sorted ? LVS_SORTASCENDING : 0);
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case Kind::ComboBox:
    case Kind::ComboList:
      windowClass = L"COMBOBOX";
      style |= (def.kind == Kind::ComboBox ? CBS_DROPDOWN : CBS_DROPDOWNLIST) | CBS_AUTOHSCROLL | WS_VSCROLL |
               (s & Style::Sorted ? CBS_SORT : 0);
      break;
    case Kind::Timer:
    case Kind::Menu:
    case Kind::MenuItem:
      return;
  }
  if (tabStop) style |= WS_TABSTOP;
  // Each run of option buttons is one group; every other control starts one.
  bool continuesOptions = def.kind == Kind::OptionButton && index > 0 &&
                          controls_[index - 1].def.kind == Kind::OptionButton;
  if (!continuesOptions) style |= WS_GROUP;

  const wchar_t* caption = def.kind == Kind::Picture || !def.caption ? L"" : def.caption;
  RECT rect = PixelRect(index);
  HWND hwnd = CreateWindowExW(exStyle, windowClass, caption, style, rect.left, rect.top, rect.right - rect.left,
                              rect.bottom - rect.top, hwnd_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + index)),
                              GetModuleHandleW(nullptr), nullptr);
  control.hwnd = hwnd;
  if (!hwnd) return;
  SetControlName(hwnd, def.name);
  HookControl(hwnd, index);
  if (def.kind == Kind::ComboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(hwnd, &info) && info.hwndItem) HookControl(info.hwndItem, index);
  }
  if (def.kind == Kind::CheckList) {
    ListView_SetExtendedListViewStyle(hwnd, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    ListView_InsertColumn(hwnd, 0, &column);
  }
  Dress(index);
  if ((def.kind == Kind::CheckBox || def.kind == Kind::OptionButton) && (s & Style::Checked))
    SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
}

RECT Form::TwipsRect(size_t index) const {
  const ControlDef& def = controls_[index].def;
  RECT rect{def.left, def.top, def.left + def.width, def.top + def.height};
  if (def.container) {
    size_t container = IndexOf(def.container);
    if (container < controls_.size() && container != index) {
      RECT outer = TwipsRect(container);
      OffsetRect(&rect, outer.left, outer.top);
    }
  }
  return rect;
}

void Form::LayOut() {
  SIZE outer = OuterSize(static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)),
                         static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->normal), FALSE);
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (!controls_[i].hwnd) continue;
    RECT rect = PixelRect(i);
    SetWindowPos(controls_[i].hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Dress(i);
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Form::OnDpiChanged(UINT dpi, const RECT& suggested) {
  dpi_ = dpi;
  auto fonts = std::make_unique<Fonts>(def_, dpi_);
  std::swap(fonts, fonts_);
  LayOut();
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::ShowAndWait() {
  if (closed_ || !hwnd_) return;
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  SetForegroundWindow(hwnd_);
  // Becoming a drop target is slow on some systems; the window shows first.
  for (const auto& control : controls_)
    if (control.hwnd && (control.def.style & Style::AcceptFiles)) DragAcceptFiles(control.hwnd, TRUE);
  HWND focus = lastFocus_ && IsChild(hwnd_, lastFocus_) ? lastFocus_ : GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  if (focus) SetFocus(focus);
  RunMessagesUntil(closed_);
}

void Form::Run() {
  Create(nullptr);
  if (!hwnd_) return;
  Load();
  ShowAndWait();
}

void Form::ShowModal(HWND owner) {
  Create(owner);
  if (!hwnd_) return;
  Load();
  if (closed_) return;
  if (owner_) EnableWindow(owner_, FALSE);
  ShowAndWait();
}

void Form::LoadHidden(HWND owner) {
  Create(owner);
  if (hwnd_) Load();
}

void Form::Close() {
  if (!hwnd_) return;
  closed_ = true;
  if (owner_) {
    EnableWindow(owner_, TRUE);
    SetActiveWindow(owner_);
  }
  HWND hwnd = hwnd_;
  DestroyWindow(hwnd);
}

void Form::EndProgram(int exitCode) {
  ExitProcess(static_cast<UINT>(exitCode));
}

void Form::DoEvents() {
  RunWaitingMessages();
}

// ---- events ---------------------------------------------------------------

void Form::On(const std::wstring& name, EventKind kind, Handler handler) {
  size_t index = IndexOf(name);
  if (index != kUnknown) handlers_[{index, kind}] = std::move(handler);
}

void Form::Raise(const std::wstring& name, EventKind kind) {
  size_t index = IndexOf(name);
  if (index != kUnknown) Fire(index, kind);
}

void Form::Raise(const std::wstring& name, Event& event) {
  size_t index = IndexOf(name);
  if (index != kUnknown) Fire(index, event);
}

void Form::Fire(size_t index, Event& event) {
  auto handler = handlers_.find({index, event.kind});
  if (handler == handlers_.end()) return;
  // A failing handler leaves its step undone; the program goes on.
  try {
    handler->second(event);
  } catch (...) {
  }
}

void Form::Fire(size_t index, EventKind kind, int item) {
  Event event{kind};
  event.item = item;
  Fire(index, event);
}

int Form::IndexOfKind(unsigned style) const {
  for (size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i].def.kind == Kind::Button && (controls_[i].def.style & style)) return static_cast<int>(i);
  return -1;
}

LRESULT CALLBACK Form::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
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
      int index = IndexOfKind(Style::Default);
      return index < 0 ? 0 : MAKELRESULT(kFirstId + index, DC_HASDEFID);
    }
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
    case WM_NEXTDLGCTL: {
      // The dialog keyboard asks for this on a label's mnemonic.
      HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                   : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_TIMER:
      if (wParam >= static_cast<WPARAM>(kFirstId) && wParam - kFirstId < controls_.size())
        Fire(wParam - kFirstId, EventKind::Timer);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE)
        lastFocus_ = GetFocus();
      else if (lastFocus_ && IsChild(hwnd_, lastFocus_))
        SetFocus(lastFocus_);
      return 0;
    case WM_CLOSE: {
      Event event{EventKind::Close};
      Fire(kFormIndex, event);
      if (!event.cancel) Close();
      return 0;
    }
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<RECT*>(lParam));
      return 0;
    case WM_DESTROY:
      RemoveControlName(hwnd_);
      for (auto& control : controls_) {
        if (control.hwnd) RemoveControlName(control.hwnd);
        control.hwnd = nullptr;
        control.timerRunning = false;
      }
      return 0;
    case WM_NCDESTROY:
      hwnd_ = nullptr;
      closed_ = true;
      fonts_.reset();
      return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Form::OnCommand(WPARAM wParam, LPARAM) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // Enter and Esc arrive from the dialog keyboard handling as IDOK / IDCANCEL.
  if (id == IDOK || id == IDCANCEL) {
    int index = IndexOfKind(id == IDOK ? Style::Default : Style::Cancel);
    if (index >= 0 && IsWindowEnabled(controls_[index].hwnd) && IsWindowVisible(controls_[index].hwnd))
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
  const size_t index = header.idFrom - kFirstId;
  if (header.idFrom < static_cast<UINT_PTR>(kFirstId) || index >= controls_.size() ||
      controls_[index].def.kind != Kind::CheckList)
    return 0;
  if (header.code == NM_DBLCLK) {
    Fire(index, EventKind::DoubleClick, reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
  } else if (header.code == LVN_ITEMCHANGED && quiet_ == 0) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    if (!(change.uChanged & LVIF_STATE) || change.iItem < 0) return 0;
    if ((change.uNewState ^ change.uOldState) & LVIS_STATEIMAGEMASK)
      Fire(index, EventKind::Change, change.iItem);
    if ((change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED))
      Fire(index, EventKind::Click, change.iItem);
  }
  return 0;
}

void Form::HookControl(HWND hwnd, size_t index) {
  Hook& hook = hooks_.emplace_back(Hook{this, index, nullptr});
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&hook));
  hook.original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Form::ControlProc)));
}

LRESULT CALLBACK Form::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* hook = reinterpret_cast<const Hook*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return hook->form->HandleControlMessage(*hook, hwnd, message, wParam, lParam);
}

LRESULT Form::HandleControlMessage(const Hook& hook, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const size_t index = hook.index;
  switch (message) {
    case WM_CHAR: {
      Event event{EventKind::KeyPress};
      event.key = static_cast<wchar_t>(wParam);
      Fire(index, event);
      if (event.key == 0) return 0;
      wParam = event.key;
      break;
    }
    case WM_DROPFILES: {
      auto drop = reinterpret_cast<HDROP>(wParam);
      Event event{EventKind::DropFiles};
      UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
      for (UINT i = 0; i < count; ++i) {
        std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
        event.files.push_back(path);
      }
      DragFinish(drop);
      Fire(index, event);
      return 0;
    }
  }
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
      event.button = message == WM_LBUTTONUP ? 1 : message == WM_RBUTTONUP ? 2 : 4;
      Fire(index, event);
      break;
    }
  }
  return result;
}

// ---- controls by name -------------------------------------------------------

size_t Form::IndexOf(const std::wstring& name) const {
  if (name == def_.name) return kFormIndex;
  for (size_t i = 0; i < controls_.size(); ++i)
    if (name == controls_[i].def.name) return i;
  return kUnknown;
}

const Form::Control* Form::Find(const std::wstring& name) const {
  size_t index = IndexOf(name);
  return index < controls_.size() ? &controls_[index] : nullptr;
}

Form::Control* Form::Find(const std::wstring& name) {
  size_t index = IndexOf(name);
  return index < controls_.size() ? &controls_[index] : nullptr;
}

std::vector<size_t> Form::WithContents(size_t index) const {
  std::vector<size_t> all{index};
  for (size_t i = 0; i < controls_.size(); ++i) {
    const wchar_t* container = controls_[i].def.container;
    if (container && IndexOf(container) == index) {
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
  size_t index = IndexOf(name);
  if (index >= controls_.size()) return;
  for (size_t i : WithContents(index)) {
    if (controls_[i].def.kind == Kind::Timer) {
      if (!enabled) StopTimer(controls_[i].def.name);
    } else if (controls_[i].hwnd) {
      EnableWindow(controls_[i].hwnd, enabled);
    }
  }
}

bool Form::IsVisible(const std::wstring& name) const {
  HWND hwnd = Handle(name);
  return hwnd && (GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE);
}

void Form::Show(const std::wstring& name, bool visible) {
  size_t index = IndexOf(name);
  if (index >= controls_.size()) return;
  for (size_t i : WithContents(index))
    if (controls_[i].hwnd) ShowWindow(controls_[i].hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

HMENU Form::BuildMenu(size_t index) const {
  HMENU menu = CreatePopupMenu();
  for (size_t i = 0; i < controls_.size(); ++i) {
    const ControlDef& entry = controls_[i].def;
    if (!entry.container || IndexOf(entry.container) != index || (entry.style & Style::Hidden)) continue;
    const UINT grayed = entry.style & Style::Disabled ? MF_GRAYED : 0;
    if (entry.kind == Kind::Menu)
      AppendMenuW(menu, MF_POPUP | MF_STRING | grayed, reinterpret_cast<UINT_PTR>(BuildMenu(i)), entry.caption);
    else if (entry.kind == Kind::MenuItem)
      AppendMenuW(menu, MF_STRING | grayed, kFirstId + i, entry.caption);
  }
  return menu;
}

void Form::PopupMenu(const std::wstring& name, int leftTwips, int topTwips) {
  const size_t index = IndexOf(name);
  if (index >= controls_.size() || controls_[index].def.kind != Kind::Menu || !hwnd_) return;
  HMENU menu = BuildMenu(index);
  POINT at{TwipsToPixels(leftTwips, dpi_), TwipsToPixels(topTwips, dpi_)};
  ClientToScreen(hwnd_, &at);
  // The menu closes on a click elsewhere only while its window is in front.
  SetForegroundWindow(hwnd_);
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr));
  PostMessageW(hwnd_, WM_NULL, 0, 0);
  DestroyMenu(menu);
  if (chosen < kFirstId) return;
  const size_t row = chosen - kFirstId;
  const std::wstring itemName = controls_[row].def.name;
  Event event{EventKind::Click};
  event.item = 1;
  for (size_t i = 0; i < row; ++i)
    if (itemName == controls_[i].def.name) ++event.item;
  Fire(IndexOf(itemName), event);
}

void Form::Focus(const std::wstring& name) {
  HWND hwnd = Handle(name);
  if (!hwnd) return;
  lastFocus_ = hwnd;  // kept for when the form shows or is activated again
  SetFocus(hwnd);
}

void Form::MoveControl(const std::wstring& name, int leftTwips, int topTwips) {
  Control* control = Find(name);
  if (!control) return;
  control->def.left = leftTwips;
  control->def.top = topTwips;
  control->def.container = nullptr;
  if (hwnd_) LayOut();
}

std::wstring Form::Tag(const std::wstring& name) const {
  const Control* control = Find(name);
  return control ? control->tag : std::wstring();
}

void Form::SetTag(const std::wstring& name, const std::wstring& tag) {
  if (Control* control = Find(name)) control->tag = tag;
}

void Form::StartTimer(const std::wstring& name, UINT milliseconds) {
  size_t index = IndexOf(name);
  if (index >= controls_.size() || !hwnd_) return;
  SetTimer(hwnd_, kFirstId + index, milliseconds, nullptr);
  controls_[index].timerRunning = true;
}

void Form::StopTimer(const std::wstring& name) {
  size_t index = IndexOf(name);
  if (index >= controls_.size() || !hwnd_ || !controls_[index].timerRunning) return;
  KillTimer(hwnd_, kFirstId + index);
  controls_[index].timerRunning = false;
}

// ---- position -----------------------------------------------------------------

POINT Form::PositionTwips() const {
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  return POINT{PixelsToTwips(rect.left, dpi_), PixelsToTwips(rect.top, dpi_)};
}

void Form::MoveTwips(int left, int top) {
  SetWindowPos(hwnd_, nullptr, TwipsToPixels(left, dpi_), TwipsToPixels(top, dpi_), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE Form::SizeTwips() const {
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  return SIZE{PixelsToTwips(rect.right - rect.left, dpi_), PixelsToTwips(rect.bottom - rect.top, dpi_)};
}

SIZE Form::ScreenTwips() const {
  return SIZE{PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), dpi_), PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), dpi_)};
}
