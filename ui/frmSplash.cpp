/*
 * Builds the complete splash window in its constructor, so a caller only has to show it. An outer
 * layout holds a single boxed frame, and a grid inside the frame places the pictures and texts.
 * The width is fixed last, when the layout can tell how much room the contents need.
 */
#include "ui/frmSplash.h"

#include "ui/Branding.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace tq::ui {

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    // Closing hides the form and does not delete it, so its creator's pointer stays valid.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(ProgramIcon());

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);

    Picture1 = new QLabel(frame);
    Picture1->setPixmap(LogoPicture(96, devicePixelRatioF()));
    picIcon = new QLabel(frame);
    picIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    lblTitle = new QLabel(TitleText(), frame);
    QFont titleFont = lblTitle->font();
    // Scales the font in use, so a 10 point font gives an 18 point title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = new QLabel(VersionText(), frame);
    lblVersion->setAlignment(Qt::AlignRight);
    lblDescription = new QLabel(DescriptionText(), frame);
    lblDisclaimer = new QLabel(DisclaimerText(), frame);
    lblDisclaimer->setWordWrap(true);

    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(18, 18, 18, 18);
    grid->setHorizontalSpacing(18);
    // The logo spans the title and version rows, the icon sits beside the description, and the
    // disclaimer runs under both columns.
    grid->addWidget(Picture1, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(picIcon, 2, 0, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblDescription, 2, 1);
    grid->addWidget(lblDisclaimer, 3, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(frame);
    // Wider only where the title needs it (a translated one may be longer).
    setFixedWidth(std::max(520, layout->sizeHint().width()));
}

} // namespace tq::ui
