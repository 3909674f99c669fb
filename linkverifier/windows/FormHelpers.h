#pragma once
// Small helpers the Sitepatrol forms share: named controls, labels that never read their text
// as markup, and the screen scaling of a window.

#include "linkverifier/windows/Services.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QWidget;

namespace linkverifier {

struct SitepatrolState;

// A label with its object name whose text is always plain text (a page title or a location
// shown in it stays text).
QLabel* plainLabel(QWidget* parent, const char* name, const QString& text = QString());

// A plain label for a status text that changes all the time, in a slot of its own: the slot is
// one line of the label's font high and as wide as its layout makes it, whatever the text; so a
// new text is drawn in place and never lays the panel and the window out again. The slot
// (statusSlot) goes into the layout; the label is what the window keeps.
QLabel* statusLabel(QWidget* parent, const char* name, const QString& text = QString());
QWidget* statusSlot(QLabel* label);

// Sets a gauge's position, drawn with the window's next drawing. A progress bar draws itself
// at once each time its percentage moves, past the window's paced drawing: a hundred drawings,
// each waited for by the display server, in a run of any length.
void setGaugeValue(QProgressBar& gauge, int value);

// Gives a control its object name and the accessible name a screen reader announces.
void nameControl(QWidget* control, const char* name, const QString& accessibleName);

// "&Close" -> "Close".
QString withoutMnemonic(QString caption);

// The texts of a list box's entries, all or the selected ones, in list order.
enum class ListEntries { All, Selected };
std::vector<std::string> listEntries(const QListWidget& list, ListEntries which = ListEntries::All);
QStringList toQStringList(const std::vector<std::string>& texts);

// Lets a list of one-line entries scroll sideways over `extent` pixels, every entry shown whole
// up to that width.
void setScrollExtent(QListWidget& list, int extent);

// Shows every entry of a list of one-line entries whole, the list scrolling sideways where the
// widest is wider than the list.
void showEntriesWhole(QListWidget& list);

enum class ControlFonts { Scaled, Kept };

// Scales a window to the screen as the main window does: its size by the screen against the
// design size, its font (and its controls' fonts unless kept) by the whole-number factor.
void scaleWindowToScreen(QWidget& window, const SitepatrolState& state, ScreenSize screen,
                         ControlFonts controls = ControlFonts::Scaled);

} // namespace linkverifier
