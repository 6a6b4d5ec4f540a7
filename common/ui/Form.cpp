/*
 * Builds a form window and its controls from a FormDef and a control table, and runs it modeless,
 * modal or as the program's main window. Create registers the window class once and measures at
 * the owner's DPI. It creates the form centred and each control at its pixel place, then remakes
 * the fonts and lays everything out again if the form landed at another DPI. Positions are in
 * twips, offset by the containing frame, and are converted with the shared dpi_ that fonts, layout
 * and Dress all read. Run, ShowModal and ShowModeless each call Create, then Load, then show, and
 * they stop early once the form is closed or an exit is requested.
 */
#include "ui/Form.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/ControlFactory.h"
#include "ui/ControlName.h"
#include "ui/FormFonts.h"
#include "ui/Layout.h"
#include "ui/MessageLoop.h"

namespace {

constexpr wchar_t kFormClass[] = L"SuiteForm";
// A drop-down list opens this far below its edit field.
constexpr int kDropDownTwips = 2400;

// The static flag keeps later forms from registering the class again. The common-control classes
// for list views and animations are loaded in the same step.
void RegisterFormClass(WNDPROC proc) {
  static bool registered = false;
  if (registered) return;
  INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_ANIMATE_CLASS};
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

// The picture's icon at the size of a standard icon, or with Stretch at the
// size of the control's smaller side.
HICON PictureIcon(const ControlDef& def, UINT dpi) {
  const wchar_t* caption = def.caption;
  if (!caption || !*caption) return nullptr;
  // 480 twips is a third of an inch, 32 pixels at 96 dpi.
  int size = TwipsToPixels(def.style & Style::Stretch ? std::min(def.width, def.height) : 480, dpi);
  if (caption[0] == L'#') {
    // A caption "#<n>" is read as a resource number loaded with a null module, that is, from the
    // system's icons. LR_SHARED leaves the icon to the system.
    auto id = MAKEINTRESOURCEW(_wtoi(caption + 1));
    return static_cast<HICON>(LoadImageW(nullptr, id, IMAGE_ICON, size, size, LR_SHARED));
  }
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), caption, IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

Form::Form(const FormDef& def, std::vector<ControlDef> controls, Prompts& prompts) : def_(def), prompts_(prompts) {
  for (auto& control : controls) controls_.push_back(Control{control});
  // Every container name is looked up once here, before any window exists.
  for (const Control& control : controls_)
    if (control.def.container) Require(control.def.container);
}

Form::~Form() {
  if (hwnd_) DestroyWindow(hwnd_);
}

void Form::Create(HWND owner) {
  RegisterFormClass(WindowProc);
  owner_ = owner;
  // These are reset so that the same Form object can be created again after a Close.
  closed_ = false;
  lastFocus_ = nullptr;
  // Everything is made at its final place and size: moving windows after
  // creation costs more than creating them.
  dpi_ = WindowDpi(owner);
  fonts_ = std::make_unique<FormFonts>(def_, dpi_);
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | (def_.minimizeBox ? WS_MINIMIZEBOX : 0);
  // An owned form gets a dialog frame and no taskbar button; a form without an owner gets its own
  // taskbar button.
  DWORD exStyle = WS_EX_CONTROLPARENT | (owner ? WS_EX_DLGMODALFRAME : WS_EX_APPWINDOW);
  SIZE outer = OuterSize(style, exStyle);
  // Centred on the screen, or over the owner.
  RECT area;
  if (owner)
    GetWindowRect(owner, &area);
  else
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  // Centring: a 400-pixel-wide form over a 1000-pixel-wide area at left 100 starts at x = 100 +
  // (1000 - 400) / 2 = 400. The form pointer goes along as the creation parameter.
  CreateWindowExW(exStyle, kFormClass, def_.caption, style, area.left + (area.right - area.left - outer.cx) / 2,
                  area.top + (area.bottom - area.top - outer.cy) / 2, outer.cx, outer.cy, owner, nullptr,
                  GetModuleHandleW(nullptr), this);
  if (!hwnd_) return;
  SetControlName(hwnd_, def_.name);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->normal()), FALSE);
  // Controls are created in table order, so the tab order follows the table and each option button
  // can see the row before it.
  for (size_t i = 0; i < controls_.size(); ++i) CreateControl(i);
  // The form may land on a monitor with a DPI other than the owner's. Then fonts are remade and
  // every control is moved and dressed again.
  if (UINT dpi = WindowDpi(hwnd_); dpi != dpi_) {
    dpi_ = dpi;
    fonts_ = std::make_unique<FormFonts>(def_, dpi_);
    LayOut();
  }
}

SIZE Form::OuterSize(DWORD style, DWORD exStyle) const {
  return OuterSizeForClient(TwipsToPixels(def_.width, dpi_), TwipsToPixels(def_.height, dpi_), style, exStyle, dpi_);
}

RECT Form::TwipsRect(size_t index) const {
  const ControlDef& def = controls_[index].def;
  RECT rect{def.left, def.top, def.left + def.width, def.top + def.height};
  if (def.container) {
    // Container offsets add up: a control at (120, 240) in a frame at (600, 300) sits at (720,
    // 540) on the form. A container that is the control itself, or an index out of range, adds
    // nothing.
    size_t container = Require(def.container);
    if (container < controls_.size() && container != index) {
      RECT outer = TwipsRect(container);
      OffsetRect(&rect, outer.left, outer.top);
    }
  }
  return rect;
}

RECT Form::PixelRect(size_t index) const {
  RECT twips = TwipsRect(index);
  RECT rect{TwipsToPixels(twips.left, dpi_), TwipsToPixels(twips.top, dpi_), TwipsToPixels(twips.right, dpi_),
            TwipsToPixels(twips.bottom, dpi_)};
  Kind kind = controls_[index].def.kind;
  // A combo box's window height includes its drop-down list, so 2400 twips (160 pixels at 96 dpi)
  // are added below the field.
  if (kind == Kind::ComboBox || kind == Kind::ComboList) rect.bottom += TwipsToPixels(kDropDownTwips, dpi_);
  return rect;
}

// Applies what depends on the DPI: the font, the check list's column width and the picture's icon.
// It runs at creation and again from LayOut.
void Form::Dress(size_t index) {
  const Control& control = controls_[index];
  SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->For(control.def)), FALSE);
  if (control.def.kind == Kind::CheckList) {
    RECT client;
    GetClientRect(control.hwnd, &client);
    // The single column fills the client width less a vertical scroll bar, so no horizontal bar
    // appears once the list scrolls.
    ListView_SetColumnWidth(control.hwnd, 0, client.right - GetSystemMetrics(SM_CXVSCROLL));
  }
  if (control.def.kind == Kind::Picture)
    SendMessageW(control.hwnd, STM_SETICON, reinterpret_cast<WPARAM>(PictureIcon(control.def, dpi_)), 0);
}

void Form::CreateControl(size_t index) {
  Control& control = controls_[index];
  const ControlDef& def = control.def;
  // Only the previous row's kind counts, so two runs of option buttons with nothing between them
  // form one group.
  const bool continuesOptions = index > 0 && controls_[index - 1].def.kind == Kind::OptionButton;
  const ControlClass made = ClassOf(def, continuesOptions);
  if (!made.windowClass) return;

  // A picture's caption names its icon, so its window gets empty text.
  const wchar_t* caption = def.kind == Kind::Picture || !def.caption ? L"" : def.caption;
  RECT rect = PixelRect(index);
  HWND hwnd =
      CreateWindowExW(made.exStyle, made.windowClass, caption, made.style, rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + index)),
                      GetModuleHandleW(nullptr), nullptr);
  control.hwnd = hwnd;
  if (!hwnd) return;
  SetControlName(hwnd, def.name);
  HookControl(hwnd, index);
  if (def.kind == Kind::ComboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    // An editable combo box's edit field is a child window of its own, so it is hooked too, under
    // the same row index.
    if (GetComboBoxInfo(hwnd, &info) && info.hwndItem) HookControl(info.hwndItem, index);
  }
  if (def.kind == Kind::CheckList) {
    // The one column added here has no width until Dress sets it.
    ListView_SetExtendedListViewStyle(hwnd, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    ListView_InsertColumn(hwnd, 0, &column);
  }
  Dress(index);
  // Checked is honoured only for check boxes and option buttons.
  if ((def.kind == Kind::CheckBox || def.kind == Kind::OptionButton) && (def.style & Style::Checked))
    SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
}

void Form::LayOut() {
  SIZE outer = OuterSize(static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)),
                         static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
  // Only the size changes here; OnDpiChanged moves the form afterwards.
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->normal()), FALSE);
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
  auto fonts = std::make_unique<FormFonts>(def_, dpi_);
  // The old fonts stay alive in the local until the method returns, after LayOut has given every
  // control the new ones.
  std::swap(fonts, fonts_);
  LayOut();
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::ShowAndWait() {
  // Returns at once if the form was never created, was closed during Load, or an exit is pending.
  if (closed_ || !hwnd_ || EndRequested()) return;
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  SetForegroundWindow(hwnd_);
  // Focus goes back to the control that last had it, if it is still a child of the form; otherwise
  // it goes to the first tab stop.
  HWND focus = lastFocus_ && IsChild(hwnd_, lastFocus_) ? lastFocus_ : GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  if (focus) SetFocus(focus);
  // Blocks in the message loop until Close sets closed_.
  RunMessagesUntil(closed_);
}

int Form::Run() {
  Create(nullptr);
  if (hwnd_) {
    Load();
    ShowAndWait();
  }
  // The result is the code given to EndProgram, or 0 when the form simply closed.
  return EndRequested().value_or(0);
}

void Form::ShowModal(HWND owner) {
  Create(owner);
  if (!hwnd_) return;
  Load();
  if (closed_ || EndRequested()) return;
  // The owner stays disabled while this form runs and is enabled again in Close.
  if (owner_) EnableWindow(owner_, FALSE);
  ShowAndWait();
}

void Form::ShowModeless(HWND owner) {
  Create(owner);
  if (!hwnd_) return;
  Load();
  if (closed_ || EndRequested()) return;
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  // Modeless: returns at once and runs no message loop of its own.
  if (lastFocus_ && IsChild(hwnd_, lastFocus_)) SetFocus(lastFocus_);
}

void Form::LoadHidden(HWND owner) {
  Create(owner);
  // Creates and loads without showing; the class styles lack WS_VISIBLE, so the window stays
  // hidden.
  if (hwnd_) Load();
}

void Form::Close() {
  if (!hwnd_) return;
  closed_ = true;
  // The owner is enabled again before this form is destroyed, so that Windows can activate the
  // owner rather than another window.
  if (owner_) {
    EnableWindow(owner_, TRUE);
    SetActiveWindow(owner_);
  }
  HWND hwnd = hwnd_;
  DestroyWindow(hwnd);
}

void Form::EndProgram(int exitCode) { RequestExit(exitCode); }

std::optional<int> Form::EndRequested() { return ExitRequested(); }

void Form::DoEvents() { RunWaitingMessages(); }

POINT Form::PositionTwips() const {
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  return POINT{PixelsToTwips(rect.left, dpi_), PixelsToTwips(rect.top, dpi_)};
}

void Form::MoveTwips(int left, int top) {
  SetWindowPos(hwnd_, nullptr, TwipsToPixels(left, dpi_), TwipsToPixels(top, dpi_), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::MoveToStored(const WindowPlace& stored) {
  const SIZE screen = ScreenTwips();
  const SIZE size = SizeTwips();
  // Each axis goes to CentredOrStored with the screen size and the form's size in twips.
  MoveTwips(CentredOrStored(stored.left, screen.cx, size.cx), CentredOrStored(stored.top, screen.cy, size.cy));
}

SIZE Form::SizeTwips() const {
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  return SIZE{PixelsToTwips(rect.right - rect.left, dpi_), PixelsToTwips(rect.bottom - rect.top, dpi_)};
}

SIZE Form::ScreenTwips() const {
  // The primary screen's size, in twips at the form's current DPI.
  return SIZE{PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), dpi_), PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), dpi_)};
}
