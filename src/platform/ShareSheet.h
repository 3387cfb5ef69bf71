#pragma once

#include <QImage>

struct SharedPicture {
    QString subject;
    QString message;
    bool isHtml;
    QImage picture;
    QSize sheetSize; // the room that the sheet may take
};

class ShareSheet
{
public:
    virtual ~ShareSheet() = default;

    virtual bool isSupported() const = 0;
    virtual void share(const SharedPicture &content) = 0;
};
