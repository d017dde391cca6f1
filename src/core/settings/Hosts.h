#pragma once

#include <QString>

namespace nexavo {

/// Where the built-in addresses point.
struct Hosts
{
    static constexpr QLatin1StringView Domain{"nexavo.example"};

    static constexpr QLatin1StringView Service{"app.nexavo.example"};
    static constexpr QLatin1StringView Ecuador{"ec.nexavo.example"};
    static constexpr QLatin1StringView Venezuela{"ve.nexavo.example"};
    static constexpr QLatin1StringView Colombia{"co.nexavo.example"};
    static constexpr QLatin1StringView Mexico{"mx.nexavo.example"};
    static constexpr QLatin1StringView Site{"www.nexavo.example"};
    static constexpr QLatin1StringView Store{"store.nexavo.example"};
    static constexpr QLatin1StringView Tiles{"tiles.nexavo.example"};
    static constexpr QLatin1StringView Analytics{"analytics.nexavo.example"};

    static constexpr QLatin1StringView StreetTiles{"tile.openstreetmap.org"};
    static constexpr QLatin1StringView WebSearch{"maps.googleapis.com"};
};

inline QString httpAddress(QLatin1StringView host, const QString& path)
{
    return "http://" + host + path;
}

inline QString httpsAddress(QLatin1StringView host, const QString& path)
{
    return "https://" + host + path;
}

} // namespace nexavo
