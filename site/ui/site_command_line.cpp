// SPDX-License-Identifier: GPL-3.0-or-later
#include "site/ui/site_command_line.h"

#include "site/ui/keeper_commands.h"
#include "site/online/ui/online_hub.h"
#include "site/online/ui/online_tables.h"
#include "platform/core/program_folder.h"
#include "site/ui/site_server.h"
#include "site/core/site_storage.h"
#include "platform/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include <boost/asio/ip/address.hpp>

#include <csignal>
#include <memory>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>

namespace {

const char* const kDatabaseFileName = "letterama-site.sqlite";

struct Options {
    QString command;
    QStringList operands;
    QMap<QString, QString> values;  // --name value
    bool behindProxy = false;
    QStringList proxies;  // the addresses after --behind-proxy
};

// Options that take a value; --behind-proxy and --help take none.
const QStringList kValueOptions{QStringLiteral("--port"),  QStringLiteral("--host"),    QStringLiteral("--database"),
                                QStringLiteral("--data"),  QStringLiteral("--language"), QStringLiteral("--limit"),
                                QStringLiteral("--threads"), QStringLiteral("--per-address"),
                                QStringLiteral("--table-second-ms"), QStringLiteral("--process-name")};

// An IP address written as the server writes a client's; nothing for other text.
std::optional<QString> IpAddress(const QString& text)
{
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address(text.toStdString(), error);
    if (error)
        return std::nullopt;
    return QString::fromStdString(address.to_string());
}

std::optional<Options> Parse(const QStringList& arguments, QTextStream& err)
{
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--behind-proxy")) {
            options.behindProxy = true;
            while (i + 1 < arguments.size() && IpAddress(arguments[i + 1]))
                options.proxies << *IpAddress(arguments[++i]);
        } else if (kValueOptions.contains(argument)) {
            if (i + 1 >= arguments.size()) {
                err << "letterama-site: " << argument << " vuole un valore\n";
                return std::nullopt;
            }
            options.values[argument] = arguments[++i];
        } else if (argument.startsWith(QStringLiteral("--"))) {
            err << "letterama-site: opzione sconosciuta " << argument << "\n";
            return std::nullopt;
        } else if (options.command.isEmpty()) {
            options.command = argument;
        } else {
            options.operands << argument;
        }
    }
    return options;
}

std::optional<int> NumberOption(const Options& options, const QString& name, int low, int high, int fallback,
                                QTextStream& err)
{
    if (!options.values.contains(name))
        return fallback;
    bool isNumber = false;
    const int value = options.values[name].toInt(&isNumber);
    if (!isNumber || value < low || value > high) {
        err << "letterama-site: " << name << " vuole un numero da " << low << " a " << high << "\n";
        return std::nullopt;
    }
    return value;
}

QString DataFolder(const Options& options)
{
    return options.values.value(QStringLiteral("--data"), QStringLiteral("."));
}

std::optional<DatabaseAddress> DatabaseOf(const Options& options, QTextStream& err)
{
    const QString text =
        options.values.value(QStringLiteral("--database"), QDir(DataFolder(options)).filePath(kDatabaseFileName));
    const std::optional<DatabaseAddress> address = DatabaseAddress::Parse(text);
    if (!address)
        err << "letterama-site: indirizzo del database non valido: " << text << "\n";
    return address;
}

// Every connection holds a file descriptor: the soft limit (often 1,024) rises to the
// hard one, so the site can hold the tens of thousands of connections it is built for.
void RaiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Serves until SIGINT or SIGTERM. The signals are taken by a thread of their own with
// sigwait, so no handler runs inside the server's threads.
int Serve(const Options& options, QTextStream& out, QTextStream& err)
{
    const std::optional<int> port = NumberOption(options, QStringLiteral("--port"), 0, 65535, -1, err);
    const std::optional<int> limit = NumberOption(options, QStringLiteral("--limit"), 0, 100000, 20, err);
    const std::optional<int> threads = NumberOption(options, QStringLiteral("--threads"), 1, 256, ServerLimits().threads, err);
    const std::optional<int> perAddress =
        NumberOption(options, QStringLiteral("--per-address"), 1, 1000000, ServerLimits().mostPerAddress, err);
    // For tests: a whole game at a live table in seconds instead of minutes.
    const std::optional<int> tableSecond =
        NumberOption(options, QStringLiteral("--table-second-ms"), 10, 1000, 1000, err);
    const std::optional<DatabaseAddress> database = DatabaseOf(options, err);
    if (!port || !limit || !threads || !perAddress || !tableSecond || !database)
        return 2;
    const QString processName = options.values.value(QStringLiteral("--process-name"));
    static const QRegularExpression kProcessName(QStringLiteral("^[a-z0-9]{1,12}$"));
    if (options.values.contains(QStringLiteral("--process-name")) && !kProcessName.match(processName).hasMatch()) {
        err << "letterama-site: --process-name vuole da 1 a 12 lettere minuscole o cifre\n";
        return 2;
    }
    if (*port < 0) {
        err << "letterama-site: serve vuole --port N\n";
        return 2;
    }
    // The database must answer before the site opens: a wrong address is told now.
    QString error;
    if (!SiteStorage::Open(*database, &error)) {
        err << "letterama-site: database " << database->Described() << ": " << error << "\n";
        return 1;
    }

    SiteConfig config;
    config.database = *database;
    config.hourlySubmissions = *limit;
    const QStringList lexiconFolders{DataFolder(options), ProgramFolder::ProgramFolderOfRunningProgram()};
    std::shared_ptr<const SiteLexicons> lexicons = SiteLexicons::Load(lexiconFolders);
    for (const Language language : {Language::Italian, Language::English, Language::Latin}) {
        if (!lexicons->Has(language))
            err << "letterama-site: manca " << TableOf(language).LexiconFileName()
                << ": l'elenco delle parole mancanti di questa lingua non toglie le parole già note\n";
    }
    config.lexicons = lexicons;
    SiteService service(std::move(config));
    ServerLimits limits;
    limits.threads = *threads;
    limits.mostPerAddress = *perAddress;
    if (options.behindProxy) {
        // Without addresses: the web server on this machine, as the README sets it up.
        const QStringList proxies = options.proxies.isEmpty()
                                        ? QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("::1")}
                                        : options.proxies;
        for (const QString& proxy : proxies)
            limits.trustedProxies.insert(proxy.toStdString());
    }
    RaiseOpenFileLimit();
    SiteServer server(service, limits);
    const std::shared_ptr<OnlineHub> tables = ServeOnlineTables(server, service, lexicons, *tableSecond, processName);
    const QString host = options.values.value(QStringLiteral("--host"), QStringLiteral("127.0.0.1"));
    const int bound = server.Bind(host.toStdString(), *port);
    if (bound < 0) {
        err << "letterama-site: impossibile ascoltare su " << host << ":" << *port << ": "
            << QString::fromStdString(server.BindError()) << "\n";
        return 1;
    }
    out << "letterama-site: in ascolto su http://" << host << ":" << bound << "/ (database "
        << database->Described() << ")\n";
    out.flush();
    err.flush();

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    const bool served = server.Listen();
    // Listen ended without a signal (it failed): wake the stopper so it can end.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return served ? 0 : 1;
}

int Keeper(const Options& options, QTextStream& out, QTextStream& err)
{
    const std::optional<int> language = NumberOption(options, QStringLiteral("--language"), 0, 3, 0, err);
    const std::optional<DatabaseAddress> database = DatabaseOf(options, err);
    if (!language || !database)
        return 2;
    QString error;
    std::unique_ptr<SiteStorage> storage = SiteStorage::Open(*database, &error);
    if (!storage) {
        err << "letterama-site: database " << database->Described() << ": " << error << "\n";
        return 1;
    }
    const QString& command = options.command;
    if (command == QStringLiteral("records"))
        return KeeperCommands::ListRecords(*storage, *language, out, err);
    if (command == QStringLiteral("delete-record"))
        return KeeperCommands::DeleteRecords(*storage, options.operands, out, err);
    if (command == QStringLiteral("words"))
        return KeeperCommands::ListWords(*storage, *language, out, err);
    if (command == QStringLiteral("delete-word"))
        return KeeperCommands::DeleteWords(*storage, *language, options.operands, out, err);
    if (command == QStringLiteral("set-version"))
        return options.operands.size() == 1 ? KeeperCommands::SetVersion(*storage, options.operands[0], out, err)
                                            : (err << "letterama-site: set-version vuole una versione\n", 2);
    return KeeperCommands::ShowVersion(*storage, out, err);
}

}  // namespace

QString SiteUsage()
{
    return QStringLiteral(
        "Uso: letterama-site COMANDO [OPZIONI]\n"
        "\n"
        "Il sito di Letterama: tabella dei record, parole mancanti, avviso di aggiornamento.\n"
        "\n"
        "Comandi:\n"
        "  serve --port N [--host H] [--limit N] [--threads N] [--per-address N]\n"
        "        [--behind-proxy [INDIRIZZO...]]\n"
        "                          avvia il sito su H:N (H predefinito 127.0.0.1; N 0 = una porta libera)\n"
        "  records [--language N]  elenca i record (numero, lingua, punti, nome, data, ora, e-mail, nota)\n"
        "  delete-record ID...     cancella i record con quei numeri\n"
        "  words [--language N]    elenca le parole segnalate (lingua, segnalazioni, parola)\n"
        "  delete-word PAROLA... --language N\n"
        "                          cancella parole segnalate\n"
        "  set-version VERSIONE    annuncia l'ultima versione del gioco (per esempio 1.0.1)\n"
        "  show-version            mostra la versione annunciata\n"
        "\n"
        "Opzioni comuni:\n"
        "  --data DIR              cartella dei dati: il database SQLite predefinito\n"
        "                          (letterama-site.sqlite) e i lessici SLESSICO.1, .2, .3\n"
        "                          (altrimenti quelli accanto al programma)\n"
        "  --database URL          sqlite:/percorso/file.sqlite oppure\n"
        "                          postgresql://utente:password@host:porta/nome o\n"
        "                          postgresql:///nome?host=/cartella/socket&user=utente\n"
        "  --limit N               record e segnalazioni per indirizzo e ora (predefinito 20)\n"
        "  --threads N             thread che servono le connessioni (predefinito: uno per core)\n"
        "  --per-address N         connessioni aperte per indirizzo (predefinito 64)\n"
        "  --process-name NOME     il nome di questo processo tra più dietro nginx: apre gli\n"
        "                          ID dei suoi tavoli (lettere minuscole e cifre)\n"
        "  --table-second-ms N     per le prove: quanti millisecondi dura un secondo\n"
        "                          dell'orologio dei tavoli on-line (predefinito 1000)\n"
        "  --behind-proxy [INDIRIZZO...]\n"
        "                          dietro un server web: per le richieste che arrivano da questi\n"
        "                          indirizzi (predefiniti 127.0.0.1 e ::1) l'indirizzo del cliente\n"
        "                          viene da X-Real-IP o X-Forwarded-For; da altri indirizzi no\n"
        "  --help                  mostra questo aiuto\n"
        "  --version               mostra la versione\n");
}

int RunSiteCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        out << SiteUsage();
        return 0;
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        out << "letterama-site " << Version::kText << "\n";
        return 0;
    }
    const std::optional<Options> options = Parse(arguments, err);
    if (!options)
        return 2;
    static const QStringList keeperCommands{QStringLiteral("records"),     QStringLiteral("delete-record"),
                                            QStringLiteral("words"),       QStringLiteral("delete-word"),
                                            QStringLiteral("set-version"), QStringLiteral("show-version")};
    if (options->command == QStringLiteral("serve"))
        return Serve(*options, out, err);
    if (keeperCommands.contains(options->command))
        return Keeper(*options, out, err);
    err << (options->command.isEmpty() ? QStringLiteral("letterama-site: manca il comando\n")
                                       : QStringLiteral("letterama-site: comando sconosciuto ") + options->command +
                                             QStringLiteral("\n"))
        << SiteUsage();
    return 2;
}
