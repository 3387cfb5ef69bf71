/*
 * Reads a catalogue and writes one JPEG per subject into the output directory. Errors thrown as
 * std::runtime_error end the run in main, which prints the message and returns 1, while a wrong
 * number of arguments returns 2. Pictures saved before an error stay on disk.
 */
#include "catalogue.h"
#include "picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <iostream>
#include <stdexcept>

namespace {

constexpr int jpegQuality = 85;

void save(const QImage &picture, const QString &path)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(jpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(picture))
        throw std::runtime_error(path.toStdString() + ": " + writer.errorString().toStdString());
}

void drawAll(const QString &cataloguePath, const QDir &output)
{
    const QList<Subject> subjects = readSubjects(cataloguePath);
    // mkpath also succeeds when the directory is already there.
    if (!QDir().mkpath(output.path()))
        throw std::runtime_error("cannot create " + output.path().toStdString());
    for (const Subject &subject : subjects)
        save(drawPicture(subject), output.filePath(subject.fileName));
}

} // namespace

int main(int argc, char *argv[])
{
    // Painting on images without text needs no QGuiApplication, and so no display.
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as the first argument, so two real ones make 3.
    if (arguments.size() != 3) {
        std::cerr << "Usage: brumdex-draw-pictures CATALOGUE.csv OUTPUT_DIR\n";
        return 2;
    }
    try {
        drawAll(arguments[1], QDir(arguments[2]));
    } catch (const std::runtime_error &error) {
        std::cerr << "brumdex-draw-pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
