#pragma once
// The account photo: checked against the 200 x 250 JPEG rule and uploaded by
// FTP in passive mode (libcurl) to the photo server's avatar folder as
// nick + ".jpg", from where the service serves it at its avatar path.

#include <QString>

namespace halvane {

struct PhotoServer {
    // "ftp://host:port/folder/" (the folder the service serves avatars from).
    QString url;
    QString user;
    QString password;

    // HALVANE_PHOTO_FTP ("ftp://user:password@host:port/folder/") when set;
    // else port 21 of the service host, folder "avatars", the club's photo account.
    static PhotoServer BuiltIn();
};

enum class PhotoCheck { Fits, NotJpeg200x250 };

class PhotoUpload
{
public:
    static constexpr int Width = 200;
    static constexpr int Height = 250;

    // A JPEG file of exactly 200 x 250 pixels (the content decides, not the name).
    static PhotoCheck Check(const QString &file);
    // Uploads `file` as nick + ".jpg"; the window keeps painting while it
    // runs, with input dropped. False on any failure (`error` says which).
    static bool Upload(const PhotoServer &server, const QString &file, const QString &nick, QString *error = nullptr,
                       int timeoutMs = 30000);
};

} // namespace halvane
