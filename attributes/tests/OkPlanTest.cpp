/*
 * Checks PlanOk, which turns the four texts at Ok into either a refusal message or a plan. The
 * plan holds the date and time read, the new path in the item's folder and the kind of rename.
 * Also checks the messages for a taken name, a failed rename and failed writes.
 */
#include "rules/OkPlan.h"

#include <gtest/gtest.h>

namespace {

constexpr wchar_t kDateRefused[] =
    L"Datum ist fehlerhaft und konnte nicht geschrieben werden.  \nBitte verwenden Sie länderspezifischen "
    L"Formatierungen.";
constexpr wchar_t kTimeRefused[] =
    L"Uhrzeit ist fehlerhaft und konnte nicht geschrieben werden.  \nBitte verwenden Sie länderspezifischen "
    L"Formatierungen.";
constexpr wchar_t kNameRefused[] =
    L"Der Name ist nicht zulässig.  \nEin Name darf nicht leer, \".\" oder \"..\" sein, nicht auf einen Punkt oder ein "
    L"Leerzeichen enden und keines der Zeichen \\ / : * ? \" < > | enthalten.";

}  // namespace

TEST(OkPlan, DateThenTimeThenNameKeepTheDialogOpen) {
  struct Case {
    const wchar_t* date;
    const wchar_t* time;
    const wchar_t* name;
    const wchar_t* refusal;
  } cases[] = {
      {L"", L"18:30:00", L"brief.doc", kDateRefused},
      {L"01.01.1600", L"18:30:00", L"brief.doc", kDateRefused},
      {L"", L"", L"", kDateRefused},
      {L"24.12.2004", L"", L"brief.doc", kTimeRefused},
      {L"24.12.2004", L"00.00:00", L"", kTimeRefused},
      {L"24.12.2004", L"18:30:00", L"", kNameRefused},
      {L"24.12.2004", L"18:30:00", L"..", kNameRefused},
      {L"24.12.2004", L"18:30:00", L"..\\brief.doc", kNameRefused},
      {L"24.12.2004", L"18:30:00", L"D:\\brief.doc", kNameRefused},
      {L"24.12.2004", L"18:30:00", L"Bericht.", kNameRefused},
  };
  // The first failing check decides the refusal: date, then time, then name. So all-empty fields
  // give the date message. A name that holds a path is refused rather than used to move the item.
  for (const auto& c : cases)
    EXPECT_EQ(PlanOk(c.date, c.time, c.name, L"C:\\Texte\\brief.doc").refusal, c.refusal)
        << c.date << " / " << c.time << " / " << c.name;
}

TEST(OkPlan, TheNewNameStaysInTheItemsFolder) {
  struct Case {
    const wchar_t* name;
    const wchar_t* currentPath;
    const wchar_t* newPath;
    RenameKind rename;
  } cases[] = {
      {L"brief.doc", L"C:\\Texte\\brief.doc", L"C:\\Texte\\brief.doc", RenameKind::None},
      {L"Brief.doc", L"C:\\Texte\\brief.doc", L"C:\\Texte\\Brief.doc", RenameKind::LetterCase},
      {L"Änderung.txt", L"C:\\Texte\\änderung.txt", L"C:\\Texte\\Änderung.txt", RenameKind::LetterCase},
      {L"Bericht.doc", L"C:\\Texte\\brief.doc", L"C:\\Texte\\Bericht.doc", RenameKind::NewName},
      {L"Alte Briefe", L"C:\\Eigene Dateien\\Briefe", L"C:\\Eigene Dateien\\Alte Briefe", RenameKind::NewName},
      {L"Bericht.doc", L"brief.doc", L"Bericht.doc", RenameKind::NewName},  // no folder: not the drive's root
      {L"Bericht.doc", L"\\\\server\\teil\\brief.doc", L"\\\\server\\teil\\Bericht.doc", RenameKind::NewName},
  };
  for (const auto& c : cases) {
    // The new path joins the current path's folder with the name. LetterCase is chosen when the
    // name differs only in letter case. For a current path without a folder, the new path is the
    // bare name.
    const OkPlan plan = PlanOk(L"24.12.2004", L"18:30", c.name, c.currentPath);
    EXPECT_EQ(plan.refusal, L"") << c.name;
    EXPECT_EQ(plan.newPath, c.newPath) << c.name;
    EXPECT_EQ(plan.rename, c.rename) << c.name;
  }
}

TEST(OkPlan, DateAndTimeAreReadBySeparators) {
  // "8:05" has no seconds part, which reads as 0.
  const OkPlan plan = PlanOk(L"24.12.2004", L"8:05", L"x", L"C:\\x");
  EXPECT_EQ(plan.date, (CivilDate{2004, 12, 24}));
  EXPECT_EQ(plan.time, (TimeOfDay{8, 5, 0}));
}

TEST(OkPlan, AnUnchangedNameIsNotChecked) {
  // An item whose name Windows would no longer give (made elsewhere) still
  // gets its times and attributes.
  const OkPlan plan = PlanOk(L"24.12.2004", L"18:30:00", L"alt.", L"C:\\Texte\\alt.");
  // "alt." would be refused if it were typed. It equals the current name, though, so it is not
  // checked and no rename is planned.
  EXPECT_EQ(plan.refusal, L"");
  EXPECT_EQ(plan.rename, RenameKind::None);
}

TEST(OkPlan, TextsOfFailedSteps) {
  EXPECT_EQ(
      NameTakenMessage(L"Bericht.doc"),
      L"Der Name \"Bericht.doc\" ist in diesem Ordner bereits vergeben.  \nBitte wählen Sie einen anderen Namen.");
  EXPECT_EQ(RenameFailedMessage(L"brief.doc", L"Bericht.doc"),
            L"\"brief.doc\" konnte nicht in \"Bericht.doc\" umbenannt werden.  \nEs wurde nichts geändert.");
  // The first argument says whether the times were written and the second whether the attributes
  // were. The text is empty when both were.
  EXPECT_EQ(ApplyFailureMessage(true, true), L"");
  EXPECT_EQ(ApplyFailureMessage(false, true), L"Datum und Uhrzeit konnten nicht geschrieben werden.");
  EXPECT_EQ(ApplyFailureMessage(true, false), L"Die Attribute konnten nicht geschrieben werden.");
  EXPECT_EQ(ApplyFailureMessage(false, false), L"Datum, Uhrzeit und Attribute konnten nicht geschrieben werden.");
}
