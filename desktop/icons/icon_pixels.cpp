// Turns one PNG rendering of the icon into the raw pixels the window shows
// as its icon: rows of native-endian ARGB32 words, top to bottom, with no
// header. Run by the build, so that opening the window decodes no image.
// Usage: icon_pixels INPUT.png OUTPUT SIDE

#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <cstdio>

namespace {

int fail(const char* input, const char* problem)
{
    std::fprintf(stderr, "icon_pixels: %s: %s\n", input, problem);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: icon_pixels INPUT.png OUTPUT SIDE\n", stderr);
        return 2;
    }
    const char* input = argv[1];
    bool isNumber = false;
    const int side = QString::fromLocal8Bit(argv[3]).toInt(&isNumber);
    if (!isNumber || side <= 0) {
        return fail(input, "the side must be a positive number of pixels");
    }
    QImageReader reader(QString::fromLocal8Bit(input), "png");
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        return fail(input, qPrintable(reader.errorString()));
    }
    if (image.size() != QSize(side, side)) {
        return fail(input, "the image is not of the side given");
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    // A 32-bit format's rows are whole words, so the bits are the rows
    // exactly, without padding.
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes || !output.commit()) {
        return fail(argv[2], qPrintable(output.errorString()));
    }
    return 0;
}
