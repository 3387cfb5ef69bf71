#include "catalogue/Pictures.h"

#include "platform/Files.h"

#include <QImage>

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

bool isWholePicture(const QByteArray &bytes)
{
    // A JPEG that stops before the end mark of its last scan still decodes, with a grey rest.
    const bool isJpeg = bytes.startsWith("\xFF\xD8");
    if (isJpeg && bytes.lastIndexOf("\xFF\xD9") < bytes.lastIndexOf("\xFF\xDA"))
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
