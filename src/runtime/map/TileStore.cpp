/*
 * Gets tiles from the network or the disk cache, decodes them on worker threads and keeps the
 * results in memory by address. Each request is a Fetch, which counts as running while it holds
 * its callback. An answer, a failure, the deadline or a dropped handle ends it, and whichever
 * comes first takes the callback away, so the others find nothing left to do.
 */
#include "runtime/map/TileStore.h"

#include "runtime/geo/Mercator.h"
#include "runtime/http/Http.h"
#include "runtime/storage/Files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>

namespace nexavo {
namespace {

QImage decode(QByteArray bytes)
{
    // The format is named, so that a server cannot choose among all the decoders that are installed.
    const bool isPng = bytes.startsWith("\x89PNG\r\n\x1a\n");
    if (!isPng && !bytes.startsWith("\xff\xd8\xff"))
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    // The size is read from the header, so too large a picture is refused before its pixels take
    // up memory. An unknown size counts as empty.
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > TileStore::MaxImageSide)
        return {};
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return image
        .scaled(mercator::TileSize, mercator::TileSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                 : QImage::Format_RGB32);
}

} // namespace

// Belongs to the network manager and deletes itself after end(), so handles and decoder jobs refer
// to it through a QPointer.
class TileStore::Fetch final : public QObject
{
public:
    Fetch(TileStore& store, const QString& address, const QString& language, Callback done)
        : QObject(&store.m_network), m_store(store), m_address(address), m_done(std::move(done))
    {
        ++store.m_pending;
        QNetworkRequest request{QUrl(address)};
        request.setHeader(QNetworkRequest::UserAgentHeader, http::userAgent());
        request.setRawHeader("Accept-Language", language.toLatin1());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        request.setMaximumRedirectsAllowed(5);
        m_reply = store.m_network.get(request);
        // As a child, the reply is deleted together with the fetch.
        m_reply->setParent(this);

        connect(m_reply, &QNetworkReply::finished, this, &Fetch::decodeAnswer);
        // Nothing is read before the answer is complete, so the bytes available are all that have
        // arrived.
        connect(m_reply, &QNetworkReply::readyRead, this, [this] {
            if (m_reply->bytesAvailable() > MaxFileBytes)
                finish({});
        });
        m_deadline = Clock::current().after(Timeout, [this] { finish({}); });
    }

    void end()
    {
        // A second call stops here, so m_pending goes down once for each fetch.
        if (!std::exchange(m_done, {}))
            return;
        --m_store.m_pending;
        m_deadline.reset();
        // abort() emits finished, which would lead back into decodeAnswer() if it were still
        // connected.
        m_reply->disconnect(this);
        if (m_reply->isRunning())
            m_reply->abort();
        // end() may be running inside a signal of the reply, so neither may be deleted on the
        // spot.
        deleteLater();
    }

private:
    void decodeAnswer()
    {
        if (m_reply->error() != QNetworkReply::NoError)
            return finish({});
        // The deadline is for the transfer; the wait for a decoder thread does not count.
        m_deadline.reset();
        // The worker touches only its own copy of the bytes. The result is queued to the store's
        // thread, and only there is it checked whether the fetch still exists and is still wanted.
        m_store.m_decoders.start([store = &m_store, self = QPointer(this), bytes = m_reply->readAll()] {
            QMetaObject::invokeMethod(store, [self, image = decode(bytes)] {
                if (self && self->m_done)
                    self->keep(image);
            });
        });
    }

    void keep(const QImage& image)
    {
        // Left on disk, a broken picture would be served again, because requests prefer the cache.
        if (image.isNull())
            m_store.m_network.cache()->remove(m_reply->url());
        else
            m_store.m_images.insert(m_address, new QImage(image), image.sizeInBytes());
        finish(image);
    }

    void finish(const QImage& image)
    {
        // end() clears m_done, hence the copy. It runs before the callback, so the callback may
        // drop its own handle without aborting anything.
        const Callback done = m_done;
        end();
        done(image);
    }

    TileStore& m_store;
    QString m_address;
    Callback m_done;
    QNetworkReply* m_reply = nullptr;
    Watcher m_deadline;
};

TileStore::TileStore(QObject* parent) : QObject(parent)
{
    auto* disk = new QNetworkDiskCache(&m_network);
    disk->setCacheDirectory(files::cachePath("tiles"));
    // Qt makes room only after it has been outgrown.
    disk->setMaximumCacheSize(DiskBytes - MaxFileBytes);
    m_network.setCache(disk);
    m_decoders.setMaxThreadCount(2);
}

TileStore& TileStore::instance()
{
    // The application owns the store. The pointer turns null when the store is deleted, and the
    // next call makes a new one.
    static QPointer<TileStore> store;
    if (!store)
        store = new TileStore(QCoreApplication::instance());
    return *store;
}

QImage TileStore::cached(const QString& address) const
{
    const QImage* image = m_images.object(address);
    return image ? *image : QImage();
}

// Does not look in memory or join requests for the same address; TileLayer asks cached() first.
Watcher TileStore::fetch(const QString& address, const QString& language, Callback done)
{
    return Watcher([fetch = QPointer(new Fetch(*this, address, language, std::move(done)))] {
        if (fetch)
            fetch->end();
    });
}

} // namespace nexavo
