/*
 * Builds the fonts of one form at one DPI. The form's named face is used at its point size when it
 * is installed; otherwise the system message font is used, scaled to the DPI. A bold copy is made
 * as well. Faces asked for by single controls are created on first request and cached under face
 * and weight, with a null entry for a missing face, so each is looked up only once. The destructor
 * deletes every font it made, so the handles stay valid only while the FormFonts lives.
 */
#include "ui/FormFonts.h"

namespace {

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
  // The function is looked up once at run time, so the code still runs where user32 lacks it and
  // falls back to scaling below.
  static auto forDpi = reinterpret_cast<ForDpi>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
  if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) return metrics.lfMessageFont;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HDC screen = GetDC(nullptr);
  int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // For example, a height of -12 at a system DPI of 96 becomes -18 at 144.
  metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), systemDpi);
  return metrics.lfMessageFont;
}

}  // namespace

FormFonts::FormFonts(const FormDef& def, UINT dpi) {
  LOGFONTW font = MessageFont(dpi);
  if (def.font && FontExists(def.font)) {
    lstrcpynW(font.lfFaceName, def.font, LF_FACESIZE);
    // Points become pixels: 9 points at 96 DPI gives -MulDiv(9, 96, 72) = -12. The negative height
    // selects the font by character height.
    font.lfHeight = -MulDiv(def.fontPoints, static_cast<int>(dpi), 72);
  }
  base_ = font;
  normal_ = CreateFontIndirectW(&font);
  font.lfWeight = FW_BOLD;
  bold_ = CreateFontIndirectW(&font);
}

FormFonts::~FormFonts() {
  DeleteObject(normal_);
  DeleteObject(bold_);
  for (auto& face : faces_) DeleteObject(face.second);
}

HFONT FormFonts::For(const ControlDef& def) {
  HFONT fallback = def.style & Style::Bold ? bold_ : normal_;
  if (!def.font) return fallback;
  std::wstring key = std::wstring(def.font) + (def.style & Style::Bold ? L"/b" : L"");
  auto found = faces_.find(key);
  if (found != faces_.end()) return found->second ? found->second : fallback;
  HFONT created = nullptr;
  if (FontExists(def.font)) {
    LOGFONTW font = base_;
    lstrcpynW(font.lfFaceName, def.font, LF_FACESIZE);
    if (def.style & Style::Bold) font.lfWeight = FW_BOLD;
    created = CreateFontIndirectW(&font);
  }
  faces_[key] = created;
  return created ? created : fallback;
}
