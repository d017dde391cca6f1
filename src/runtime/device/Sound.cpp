/*
 * Rewraps the samples of an embedded CAF sound in a WAV header and caches the result. Anything but
 * 16-bit little-endian integer PCM yields an empty array, which ends as an empty path.
 */
#include "runtime/device/Sound.h"

#include "runtime/storage/Files.h"

#include <QDataStream>
#include <QFileInfo>
#include <QtEndian>

namespace nexavo {
namespace {

/// After the file's header of 8 bytes, each chunk is a name of 4 bytes, a size of 8 and its content.
QByteArray chunkOf(const QByteArray& caf, QByteArrayView name)
{
    for (qsizetype at = 8; at + 12 <= caf.size();) {
        // A size of -1, which CAF allows for a last data chunk of unknown length, makes `mid` take
        // all the rest.
        const QByteArray content = caf.mid(at + 12, qFromBigEndian<qint64>(caf.constData() + at + 4));
        if (caf.mid(at, 4) == name)
            return content;
        // A `desc` chunk at 8 with 32 bytes of content puts the next chunk at 8 + 12 + 32 = 52.
        at += 12 + content.size();
    }
    return {};
}

QByteArray wavFrom(const QByteArray& caf)
{
    double rate = 0;
    quint32 format = 0, flags = 0, frameBytes = 0, packetFrames = 0, channels = 0, bits = 0;
    QDataStream(chunkOf(caf, "desc")) >> rate >> format >> flags >> frameBytes >> packetFrames >> channels >>
        bits;
    constexpr quint32 LittleEndianIntegers = 2;
    if (format != qFromBigEndian<quint32>("lpcm") || flags != LittleEndianIntegers || bits != 16)
        return {};
    // An edit count precedes the samples.
    const QByteArray samples = chunkOf(caf, "data").mid(4);

    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint16 Pcm = 1;
    out.writeRawData("RIFF", 4);
    // The size leaves out the first 8 bytes of the 44-byte header: 1000 bytes of samples give
    // 1036.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << Pcm << quint16(channels) << quint32(rate) << quint32(rate * frameBytes)
        << quint16(frameBytes) << quint16(bits);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    return wav + samples;
}

} // namespace

QString playableCopyOf(const QString& soundName)
{
    const QByteArray wav = wavFrom(files::read(":/" + soundName).value_or(QByteArray()));
    const QString path = files::cachePath("sounds/" + QFileInfo(soundName).baseName() + ".wav");
    // The file is written only if the cached copy is missing or differs.
    return !wav.isEmpty() && (files::read(path) == wav || files::replace(path, wav)) ? path : QString();
}

} // namespace nexavo
