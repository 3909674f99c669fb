#include "linkverifier/windows/FormHelpers.h"

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/commands/ScreenScaling.h"
#include "linkverifier/windows/WidestText.h"
#include "platform/ui/QtText.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QWidget>

#include <algorithm>

namespace linkverifier {

namespace {

QFont scaledFont(QFont font, int factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * factor);
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// Entries as wide as the list's scroll extent, so a long one shows whole and the list scrolls
// sideways to it. (Lists of uniform entries otherwise take every entry's width from one of them,
// and cut the longer ones short.)
class ExtentDelegate : public QStyledItemDelegate {
public:
    ExtentDelegate(QObject* parent, int extent)
        : QStyledItemDelegate(parent)
        , m_extent(extent)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {m_extent, QStyledItemDelegate::sizeHint(option, index).height()};
    }

private:
    int m_extent;
};

// Entries as wide as the widest of them, so that none is cut short and the list scrolls sideways
// to the end of the longest. The widest grows as entries come, measuring only those; when
// entries change or go it is measured again, once, as the list is next laid out.
class WidestEntryDelegate : public QStyledItemDelegate {
public:
    explicit WidestEntryDelegate(QListWidget& list)
        : QStyledItemDelegate(&list)
        , m_list(list)
        , m_widest(list.font())
    {
        const QAbstractItemModel* model = list.model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { widen(first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { m_measured = false; });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { m_measured = false; });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                        m_measured = false;
                });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!m_measured) {
            m_widest.clear();
            m_measured = true;
            widen(0, m_list.count() - 1);
        }
        // The entry's own margins, around the widest text.
        const int margins = size.width() - m_list.fontMetrics().horizontalAdvance(index.data().toString());
        return {std::max(size.width(), m_widest.widest() + margins), size.height()};
    }

private:
    void widen(int first, int last) const
    {
        if (!m_measured)
            return;
        for (int row = first; row <= last; ++row)
            m_widest.add(m_list.item(row)->text());
    }

    QListWidget& m_list;
    mutable WidestText m_widest;
    mutable bool m_measured = true;
};

} // namespace

void setScrollExtent(QListWidget& list, int extent)
{
    list.setItemDelegate(new ExtentDelegate(&list, extent));
}

void showEntriesWhole(QListWidget& list)
{
    list.setTextElideMode(Qt::ElideNone);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list.setItemDelegate(new WidestEntryDelegate(list));
}

QLabel* plainLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

namespace {

class StatusSlot : public QWidget {
public:
    explicit StatusSlot(QWidget* parent)
        : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    void setLabel(QLabel* label) { m_label = label; }
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        if (!m_label)
            return {0, fontMetrics().height()};
        const QMargins margins = m_label->contentsMargins();
        return {0, m_label->fontMetrics().height() + margins.top() + margins.bottom()};
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (!m_label)
            return;
        // The label fills the slot whatever it shows. Its size is fixed as well, so a new text
        // (several for every link of a run) asks no window layout of the slot.
        m_label->setFixedSize(size());
        m_label->move(0, 0);
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            updateGeometry();
        QWidget::changeEvent(event);
    }

private:
    QLabel* m_label = nullptr;
};

} // namespace

QLabel* statusLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* slot = new StatusSlot(parent);
    QLabel* label = plainLabel(slot, name, text);
    slot->setLabel(label);
    return label;
}

QWidget* statusSlot(QLabel* label)
{
    return label->parentWidget();
}

void setGaugeValue(QProgressBar& gauge, int value)
{
    if (value == gauge.value())
        return;
    // Enabled again, the gauge asks for an ordinary update of itself.
    gauge.setUpdatesEnabled(false);
    gauge.setValue(value);
    gauge.setUpdatesEnabled(true);
}

void nameControl(QWidget* control, const char* name, const QString& accessibleName)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(withoutMnemonic(accessibleName));
}

QString withoutMnemonic(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

void scaleWindowToScreen(QWidget& window, const SitepatrolState& state, ScreenSize screen, ControlFonts controls)
{
    const ProgramSetUp& setUp = state.SetUp;
    const WindowScale scale = scaleToScreen(screen.width, screen.height, {setUp->DesignWidth, setUp->DesignHeight},
                                            window.width(), window.height());
    if (!scale.changed)
        return;
    window.resize(scale.width, scale.height);
    if (scale.fontFactor == 1)
        return;
    const auto children = window.findChildren<QWidget*>();
    if (controls == ControlFonts::Kept) {
        for (QWidget* child : children)
            child->setFont(child->font());
    }
    window.setFont(scaledFont(window.font(), scale.fontFactor));
    if (controls == ControlFonts::Kept)
        return;
    // From the last to the first, as the window owns them; a control that inherits the window's
    // font has it scaled already.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->testAttribute(Qt::WA_SetFont))
            (*child)->setFont(scaledFont((*child)->font(), scale.fontFactor));
    }
}

std::vector<std::string> listEntries(const QListWidget& list, ListEntries which)
{
    std::vector<std::string> entries;
    for (int row = 0; row < list.count(); ++row) {
        if (which == ListEntries::All || list.item(row)->isSelected())
            entries.push_back(platform::fromQString(list.item(row)->text()));
    }
    return entries;
}

QStringList toQStringList(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& text : texts)
        list.push_back(platform::toQString(text));
    return list;
}

} // namespace linkverifier
