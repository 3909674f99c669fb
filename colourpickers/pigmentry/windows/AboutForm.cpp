/*
 * Builds a fixed-size about dialog from hand-placed labels and one OK button, with a 64-pixel
 * image painted from the swatch colours at run time.
 */
#include "colourpickers/pigmentry/windows/AboutForm.h"

#include "colourpickers/pigmentry/logic/ColourValues.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace pigmentry {

// A strip of the swatch colours stands in for a picture.
static QPixmap swatchPicture()
{
    // An 8 by 8 grid of 8-pixel cells fills the square; the cell number row*8+column wraps modulo
    // kSwatchCount, so the swatch row repeats when there are fewer swatches than cells.
    QPixmap picture(64, 64);
    QPainter painter(&picture);
    const auto& swatches = swatchColours();
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const Rgb& colour = swatches[(row * 8 + column) % kSwatchCount];
            painter.fillRect(column * 8, row * 8, 8, 8, QColor(colour.red, colour.green, colour.blue));
        }
    }
    return picture;
}

AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("AboutForm");
    setWindowTitle("About");
    setFixedSize(320, 150);

    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setPixmap(swatchPicture());
    picture->setGeometry(12, 12, 64, 64);

    auto* name = new QLabel("Orlisk Pigmentry", this);
    name->setGeometry(90, 12, 220, 20);
    auto* version = new QLabel("Version 2.3", this);
    version->setObjectName("VersionLabel");
    version->setGeometry(90, 34, 220, 20);
    auto* credits = new QLabel("A colour scheme editor for the BODY colours\nof hand-written web pages.", this);
    credits->setGeometry(90, 56, 220, 40);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    ok->setGeometry(232, 114, 76, 26);
    // Default, so Enter presses OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &AboutForm::Command1_Click);
}

void AboutForm::Command1_Click()
{
    // accept also ends exec with the Accepted result.
    hide();
    accept();
}

} // namespace pigmentry
