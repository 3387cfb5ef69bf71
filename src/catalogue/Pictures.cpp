#include "catalogue/Pictures.h"

#include "platform/Files.h"

#include <QImage>
#include <QtEndian>

namespace {

constexpr QLatin1String folderPrefix("images/");

bool isPlainName(QStringView name)
{
    const auto isSpecial = [](QChar c) { return c < u' ' || c == u'/' || c == u'\\' || c == u':'; };
    return !name.startsWith(u'.') && std::ranges::none_of(name, isSpecial);
}

bool hasPictureExtension(QStringView name)
{
    constexpr QStringView extensions[] = {u".jpg", u".jpeg", u".png", u".gif"};
    return std::ranges::any_of(extensions, [name](QStringView extension) {
        return name.endsWith(extension, Qt::CaseInsensitive);
    });
}

// Goes from marker to marker: the bytes of the end mark also occur inside segments (a thumbnail
// has its own), and anything at all may follow it.
bool reachesEndMark(const QByteArray &jpeg)
{
    qsizetype at = 0;
    while ((at = jpeg.indexOf('\xFF', at) + 1) > 0 && at < jpeg.size()) {
        const auto marker = uchar(jpeg[at]);
        if (marker == 0xD9)
            return true;
        // The others are padding, picture data, and the restart and start marks.
        const bool hasLength = marker >= 0xC0 && marker != 0xFF && (marker < 0xD0 || marker > 0xD8);
        if (hasLength && at + 2 < jpeg.size())
            at += 1 + qFromBigEndian<quint16>(jpeg.constData() + at + 1);
    }
    return false;
}

bool isWholePicture(const QByteArray &bytes)
{
    // A JPEG that stops before the end mark of its last scan still decodes, with a grey rest.
    const bool isJpeg = bytes.startsWith("\xFF\xD8");
    if (isJpeg && !reachesEndMark(bytes))
        return false;
    return !QImage::fromData(bytes).isNull();
}

} // namespace

QString pictureFileName(const QString &image)
{
    const QString name = image.mid(folderPrefix.size());
    return isPlainName(name) && hasPictureExtension(name) ? name : QString();
}

Pictures::Pictures(const QString &shippedFolder, const QString &storageFolder)
    : appStorage(shippedFolder)
    , downloads(storageFolder)
{
}

QUrl Pictures::pictureSource(const QString &image) const
{
    const QString fileName = pictureFileName(image);
    return fileName.isEmpty() ? QUrl() : QUrl::fromLocalFile(locate(fileName));
}

bool Pictures::save(const QString &fileName, const QByteArray &bytes)
{
    // A saved picture is never fetched again, so a bad one would stay for good.
    if (!isWholePicture(bytes))
        return false;
    return downloads.exists(fileName) || writeAtomically(downloads.filePath(fileName), bytes);
}

QString Pictures::locate(const QString &fileName) const
{
    for (const QDir *folder : {&appStorage, &downloads}) {
        if (const QString path = folder->absoluteFilePath(fileName); QFileInfo::exists(path))
            return path;
    }
    return {};
}
