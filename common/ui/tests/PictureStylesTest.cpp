// Pictures that fit their image to their size and show the hand of a link.
#include <windows.h>
#include <gtest/gtest.h>

#include "ui/Form.h"
#include "ui/Layout.h"

namespace {

class Pictures : public Form {
 public:
  Pictures()
      : Form({L"Bilder", L"Bilder", 3000, 2000},
             {
                 {L"pNormal", Kind::Picture, L"#32516", 120, 120, 240, 360},
                 {L"pLink", Kind::Picture, L"#32516", 600, 120, 240, 360, Style::Stretch | Style::HandCursor},
             }) {}
};

// Width in pixels of the icon the static control shows, read from its colour bitmap, or from the
// mask for a monochrome icon. GetIconInfo hands back bitmaps that the caller deletes. Returns 0
// when there is no icon.
int IconWidth(HWND picture) {
  ICONINFO info{};
  if (!GetIconInfo(reinterpret_cast<HICON>(SendMessageW(picture, STM_GETICON, 0, 0)), &info)) return 0;
  BITMAP bitmap{};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

HCURSOR CursorOver(HWND control) {
  // The cursor is cleared first, so the cursor read back is the one set while the control handled
  // WM_SETCURSOR.
  SetCursor(nullptr);
  SendMessageW(control, WM_SETCURSOR, reinterpret_cast<WPARAM>(control), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor();
}

}  // namespace

TEST(PictureStyles, StretchFitsTheImageAndHandCursorShowsTheHand) {
  Pictures form;
  form.LoadHidden();
  const UINT dpi = WindowDpi(form.hwnd());
  // pNormal's icon is expected at 480 twips scaled to the DPI, wider than its 240-twip box. pLink,
  // with Stretch, fits its width of 240.
  EXPECT_EQ(IconWidth(form.Handle(L"pNormal")), MulDiv(480, dpi, 1440));
  EXPECT_EQ(IconWidth(form.Handle(L"pLink")), MulDiv(240, dpi, 1440));

  const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  EXPECT_EQ(CursorOver(form.Handle(L"pLink")), hand);
  EXPECT_NE(CursorOver(form.Handle(L"pNormal")), hand);
}
