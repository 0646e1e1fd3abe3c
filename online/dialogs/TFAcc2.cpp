/*
 * The "About me" dialog: fourteen labelled edits over the user's profile record, a photo frame and
 * three buttons. The constructor fills the edits from the session's user info and shows the
 * session's own photo when it is loaded. Clicking the photo picks a JPEG, which becomes PhotoFile
 * only if PhotoUpload::Check accepts it. "Refresh photo" uploads PhotoFile under the nick and then
 * shows the photo as loaded back from the service. "Update info" sends every field through
 * SaveOwnProfile and refills the edits from the session. Layout waits for showEvent, after
 * DialogLook has sized the window for the current look.
 */
#include "TFAcc2.h"

#include "core/Cp1251.h"
#include "online/AccountSession.h"
#include "online/PhotoUpload.h"
#include "table/DialogIcon48.h"
#include "table/DialogLook.h"
#include "table/Dictionary.h"
#include "table/ImageControl.h"
#include "table/TVyxCardsButton.h"
#include "table/phrases/AccountPhrases.h"
#include "table/phrases/CommonPhrases.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

namespace halvane {

namespace {

// Typed text is stored in the record as CP1251 bytes.
std::string Bytes(const QString &text) { return Utf8ToCp1251(text.toStdString()); }
// A stored "#" reads as an empty field; anything else is converted from CP1251 to UTF-8.
QString Text(const std::string &bytes) { return bytes == "#" ? QString() : QString::fromStdString(Cp1251ToUtf8(bytes)); }

// One profile field: its label phrase, a pointer to the TInfo14 member it edits, and the edit's
// maximum length.
struct ProfileRow {
    const PhraseForms *label;
    std::string TInfo14::*text;
    int maxLength;
};

// The order here gives the object names Edit1 to Edit14 and the top-to-bottom layout; only
// Facebook allows 60 characters.
const std::array<ProfileRow, 14> Rows{{
    {&ph::YourName, &TInfo14::Name1, 20},        {&ph::YourLastName, &TInfo14::Name2, 20},
    {&ph::BriefInformation, &TInfo14::About, 50}, {&ph::YourPhone, &TInfo14::Telephone, 20},
    {&ph::YourEmail, &TInfo14::EMailO, 50},      {&ph::YourSkype, &TInfo14::Skype, 50},
    {&ph::YourWebSite, &TInfo14::WebSite, 50},   {&ph::YourOk, &TInfo14::OK, 50},
    {&ph::YourVk, &TInfo14::VK, 50},             {&ph::YourTelegram, &TInfo14::Telegram, 50},
    {&ph::YourFacebook, &TInfo14::FaceBook, 60}, {&ph::YourTwitter, &TInfo14::Twitter, 50},
    {&ph::YourInstagram, &TInfo14::Instagramm, 50}, {&ph::YourYouTube, &TInfo14::YouTube, 50},
}};

} // namespace

TFAcc2::TFAcc2(AccountSession &account, QWidget *parent) : QDialog(parent), m_account(account)
{
    setObjectName(QStringLiteral("TFAcc2"));
    setWindowTitle(Phrase(ph::AboutMe));
    // ChooseFile and Inform are replaceable hooks; by default they open a JPEG file picker and a
    // message box.
    ChooseFile = [this] {
        return QFileDialog::getOpenFileName(this, Phrase(ph::ChoosePhoto), QString(), QStringLiteral("JPEG (*.jpg *.jpeg)"));
    };
    Inform = [this](const QString &message) { QMessageBox::information(this, windowTitle(), DisplayLines(message)); };
    Image0 = new ImageControl(this);
    Timer48 = new QTimer(this);
    Timer48->setInterval(60);
    Icon48 = new DialogIcon48(this, Timer48);
    // Edit names start at Edit1 because of k + 1; each edit starts with the session's current
    // value.
    for (std::size_t k = 0; k < Rows.size(); ++k) {
        m_labels << new QLabel(Phrase(*Rows[k].label), this);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
        edit->setMaxLength(Rows[k].maxLength);
        edit->setText(Text(m_account.User.Info.*Rows[k].text));
        Edits[k] = edit;
    }
    ImagePhoto = new ImageControl(this);
    ImagePhoto->setObjectName(QStringLiteral("ImagePhoto"));
    ImagePhoto->setToolTip(Phrase(ph::ChoosePhoto));
    ButtonOKF = new TVyxCardsButton(Phrase(ph::RefreshPhoto), this);
    ButtonOKF->setObjectName(QStringLiteral("ButtonOKF"));
    ButtonOkI = new TVyxCardsButton(Phrase(ph::UpdateInfo), this);
    ButtonOkI->setObjectName(QStringLiteral("ButtonOkI"));
    ButtonClose = new TVyxCardsButton(Phrase(ph::Close), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    m_title = new QLabel(Phrase(ph::AboutMe), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("QLabel { color: rgb(255,255,0); }"));
    LabelVisible = new QLabel(Phrase(ph::InfoVisibleToOthers), this);
    LabelVisible->setWordWrap(true);
    connect(ImagePhoto, &ImageControl::clicked, this, &TFAcc2::ImagePhotoClick);
    connect(ButtonOKF, &QPushButton::clicked, this, &TFAcc2::ButtonOKFClick);
    connect(ButtonOkI, &QPushButton::clicked, this, &TFAcc2::ButtonOkIClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    // Without a loaded own photo, the frame shows the "choose photo" prompt instead.
    ShowPhoto(m_account.OwnPhotoLoaded ? m_account.OwnPhoto : QImage());
}

void TFAcc2::ShowPhoto(const QImage &photo)
{
    // The frame always has the upload size; a photo is scaled into the whole frame, otherwise the
    // grey frame shows the prompt, wrapped inside 10-pixel side margins.
    QImage frame(PhotoUpload::Width, PhotoUpload::Height, QImage::Format_RGB32);
    frame.fill(QColor(90, 90, 90));
    QPainter p(&frame);
    if (!photo.isNull()) {
        p.drawImage(frame.rect(), photo);
    } else {
        p.setPen(QColor(230, 230, 230));
        p.drawText(frame.rect().adjusted(10, 0, -10, 0), Qt::AlignCenter | Qt::TextWordWrap, Phrase(ph::ChoosePhoto));
    }
    ImagePhoto->setPicture(frame);
}

void TFAcc2::ImagePhotoClick()
{
    // A null ChooseFile or a cancelled picker gives an empty name, and nothing changes.
    const QString file = ChooseFile ? ChooseFile() : QString();
    if (file.isEmpty())
        return;
    // A refused file is neither kept nor shown, so PhotoFile keeps the last accepted file.
    if (PhotoUpload::Check(file) != PhotoCheck::Fits) {
        Tell(Phrase(ph::PhotoFormat));
        return;
    }
    PhotoFile = file;
    ShowPhoto(QImage(file));
}

void TFAcc2::ButtonOKFClick()
{
    // The check runs again here, so a file that was changed or removed after being chosen is
    // refused.
    if (PhotoFile.isEmpty() || PhotoUpload::Check(PhotoFile) != PhotoCheck::Fits) {
        Tell(Phrase(ph::PhotoFormat));
        return;
    }
    // The photo is uploaded under the session's nick; if this fails, the preview stays as chosen.
    if (!PhotoUpload::Upload(PhotoServer::BuiltIn(), PhotoFile, QString::fromStdString(m_account.User.Nick))) {
        Tell(Phrase(ph::PhotoUploadFailed));
        return;
    }
    // Shown as the service serves it now.
    m_account.LoadOwnPhoto();
    ShowPhoto(m_account.OwnPhotoLoaded ? m_account.OwnPhoto : QImage());
}

void TFAcc2::ButtonOkIClick()
{
    // A fresh record is built from all fourteen edits, so an edit that was cleared is sent empty.
    TInfo14 info;
    for (std::size_t k = 0; k < Rows.size(); ++k)
        info.*Rows[k].text = Bytes(Edits[k]->text());
    if (!m_account.SaveOwnProfile(info))
        Tell(Phrase(ph::NoConnectBang));
    // The edits are refilled whether or not the save succeeded, so they show what User.Info holds
    // afterwards, not what was typed.
    for (std::size_t k = 0; k < Rows.size(); ++k)
        Edits[k]->setText(Text(m_account.User.Info.*Rows[k].text));
}

void TFAcc2::Tell(const QString &message)
{
    // When Inform is unset, messages are dropped.
    if (Inform)
        Inform(message);
}

void TFAcc2::showEvent(QShowEvent *event)
{
    DialogLookParts parts;
    parts.title = Phrase(ph::AboutMe);
    parts.decorWord = QStringLiteral("Account");
    parts.ribbonPicture = QStringLiteral("GFormAcc"); // none in the pack: the title is drawn
    parts.windowPicture = QStringLiteral("GFormAcc");
    parts.iconStrip = QStringLiteral("GIcon48Acc");
    parts.iconFrames = 12;
    parts.iconAt = QPoint(12, 5);
    parts.ribbonOffset = QPoint(-20, -5);
    parts.headerWidth = 640;
    parts.width = 650;
    parts.heights = {600, 616, 642, 600};
    DialogLook::Apply(this, Image0, {ButtonOKF, ButtonOkI, ButtonClose}, parts);
    const Look look = DialogLook::Current();
    const bool purple = look == Look::Purple;
    // Purple puts the rows at 56, below its written title; other looks use their header height
    // plus 10, indexed by the look's number minus one.
    const int top = purple ? 56 : parts.headerHeights[std::size_t(int(look) - 1)] + 10;
    const QColor text = purple ? QColor(255, 255, 0) : QColor(128, 0, 0);
    // The purple look has no header picture: its title is written on the window.
    m_title->setVisible(purple);
    m_title->setGeometry(64, 6, width() - 128, 44); // centred, clear of the icon
    m_title->setFont(DialogLook::Font("decor", 30, true));
    const QFont font = DialogLook::Font("serif", 12, true);
    for (std::size_t k = 0; k < Rows.size(); ++k) {
        // Rows are 31 pixels apart: the last one, k = 13, sits at top + 403.
        const int y = top + int(k) * 31;
        QLabel *label = m_labels[int(k)];
        label->setFont(font);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, text);
        label->setPalette(pal);
        label->setGeometry(10, y, 170, 26);
        Edits[k]->setGeometry(185, y, 230, 26);
    }
    // The photo column starts at x 430, clear of the edits, which end at 415; the two buttons and
    // the note stack 40 pixels apart beneath it.
    ImagePhoto->setGeometry(430, top, PhotoUpload::Width, PhotoUpload::Height);
    ButtonOKF->setGeometry(430, top + 260, 200, 32);
    ButtonOkI->setGeometry(430, top + 300, 200, 32);
    LabelVisible->setGeometry(430, top + 340, 200, 60);
    QPalette pal = LabelVisible->palette();
    pal.setColor(QPalette::WindowText, text);
    LabelVisible->setPalette(pal);
    // Close is centred on the window's width and sits 44 pixels above its bottom, after DialogLook
    // has set the height.
    ButtonClose->setGeometry((width() - 160) / 2, height() - 44, 160, 34);
    QDialog::showEvent(event);
}

} // namespace halvane
