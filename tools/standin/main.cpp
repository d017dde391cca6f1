#include "standin/StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iomanip>
#include <iostream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays the Nexavo service on loopback. The first line it prints is its address.");
    parser.addHelpOption();
    parser.addOptions(
        {{"port", "The port to listen on; by default a free one.", "PORT", "0"},
         {"street-tiles", "Redirects map tiles to this address, in which {z}, {x} and {y} are filled in.",
          "TEMPLATE"}});
    parser.process(application);

    nexavo::standin::StandIn service;
    service.keepsLog = false;
    service.streetTiles = parser.value("street-tiles");
    const nexavo::Watcher refusals = service.refused.watch(
        [](const QString& reason) { std::cerr << "Refused: " << qPrintable(reason) << '\n'; });

    bool isPort = false;
    const quint16 port = parser.value("port").toUShort(&isPort);
    if (!isPort || !service.server().listen(port)) {
        std::cerr << "Cannot listen on port " << qPrintable(parser.value("port")) << '\n';
        return 1;
    }

    std::cout << qPrintable(service.server().url()) << "\nAccounts (user, password):\n" << std::left;
    for (const nexavo::standin::Account& account : service.fleet.accounts)
        std::cout << "  " << std::setw(7) << qPrintable(account.login) << std::setw(12)
                  << qPrintable(account.password) << qPrintable(account.description) << '\n';
    std::cout << std::endl;
    return QCoreApplication::exec();
}
