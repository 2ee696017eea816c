/*
 * Turns a game state and panel into indented JSON and back, and moves such bytes to and from disk.
 * Encoding builds a tree of entries and writes it recursively, so list order is file order.
 * Decoding checks size, format and version first, then pulls the fields through readers that share
 * one error string, and applies the game's rules only once everything was read. The file functions
 * know nothing of JSON: loading returns raw bytes that decode still has to judge.
 */
#include "window/savegame.h"

#include "machine/validate.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QSaveFile>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace zestoria::savegame {

namespace {

const char* const kNotASave = "not a saved Zestoria game";

// Writing indexes this by the number of the Sheet value and reading casts the found index back, so
// the order must follow the enum. If a string changes, saves holding the old one fail as out of
// range.
constexpr std::array<const char*, 7> kSheetNames = {"none",     "topper",   "normal",  "bottom",
                                                    "topper_s", "normal_s", "bottom_s"};
constexpr std::array<const char*, 3> kSlotNames = {"rest", "press", "release"};
constexpr std::array<const char*, 4> kTimerNames = {"spin", "winflash", "nudge_flash_on",
                                                    "slot_end"};
constexpr std::array<const char*, 3> kRowNames = {"top", "middle", "bottom"};

// Reels count from 0 in code and from 1 in the name: reel 0, row 1 gives reel1middle. Writing and
// reading both build their keys here, which keeps them matching.
QString window_name(int reel, int row) {
    return QStringLiteral("reel%1%2").arg(reel + 1).arg(QLatin1String(kRowNames[row]));
}

// --- writing ----------------------------------------------------------------------------
// QJsonObject sorts its keys; a save reads better with format and version first and the
// values in the game's own order, so objects are laid out here and only values by Qt.

struct Entry {
    QString key;
    QJsonValue value;
    // When filled, this is written and value is ignored. An object without members can't be
    // expressed, as it would come out as its value.
    std::vector<Entry> members; // an object when not empty
};

QByteArray quoted(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            out += "\\u00" +
                   QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out + "\"";
}

// The same text Qt's own JSON writer gives, built without a document per value.
QByteArray value_text(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::String:
        return quoted(value.toString());
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // JSON has no text for infinity or NaN. A null in a number's place is refused on reading
        // as the wrong kind.
        if (!std::isfinite(d))
            return "null";
        return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Array: {
        QByteArray out = "[";
        const QJsonArray a = value.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            out += (i ? "," : "") + value_text(a[i]);
        return out + "]";
    }
    default:
        return "null"; // no save holds other kinds
    }
}

// Ends at the closing brace without a newline, so the enclosing call can add its own comma or line
// end. At depth 0 the members are indented by 4 spaces and the closing brace by none.
void write_object(QByteArray& out, const std::vector<Entry>& entries, int depth) {
    const QByteArray indent(4 * (depth + 1), ' ');
    out += "{\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        out += indent + quoted(e.key) + ": ";
        if (e.members.empty())
            out += value_text(e.value);
        else
            write_object(out, e.members, depth + 1);
        out += i + 1 < entries.size() ? ",\n" : "\n";
    }
    out += QByteArray(4 * depth, ' ') + "}";
}

QJsonValue text(const std::string& s) {
    return QString::fromStdString(s);
}

// Reading goes by key, so the order here is only for people, but a key spelled differently from
// read_state makes the load fail as missing.
std::vector<Entry> state_entries(const GameState& s) {
    return {
        {"spincount", s.spincount, {}},
        {"spincount0", s.spincount0, {}},
        {"hold1", s.hold1, {}},
        {"hold2", s.hold2, {}},
        {"hold3", s.hold3, {}},
        {"reel1", s.reel1, {}},
        {"reel2", s.reel2, {}},
        {"reel3", s.reel3, {}},
        {"reellength", s.reellength, {}},
        {"nudges", s.nudges, {}},
        {"cash", s.cash, {}},
        {"holdnudge", s.holdnudge, {}},
        {"plays", s.plays, {}},
        {"bank", s.bank, {}},
        {"wflash", s.wflash, {}},
        {"won", s.won, {}},
        {"r1spin", s.r1spin, {}},
        {"r2spin", s.r2spin, {}},
        {"r3spin", s.r3spin, {}},
        {"spin_length", s.spin_length, {}},
        {"nudge_flash_on_io", s.nudge_flash_on_io, {}},
        {"reel1data", text(s.reel1data), {}},
        {"reel2data", text(s.reel2data), {}},
        {"reel3data", text(s.reel3data), {}},
    };
}

std::vector<Entry> panel_entries(const Panel& p) {
    std::vector<Entry> entries = {
        {"Start", p.Start, {}},
        {"cancel", p.cancel, {}},
        {"hold01", p.hold[0], {}},
        {"hold02", p.hold[1], {}},
        {"hold03", p.hold[2], {}},
        {"nudge_pic2", QJsonArray{p.nudge_pic2[0], p.nudge_pic2[1], p.nudge_pic2[2]}, {}},
        {"nudge_now_pic", p.nudge_now_pic, {}},
        {"stats", text(p.stats), {}},
        {"goes", text(p.goes), {}},
    };
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row) {
            const ReelCell& c = p.reels[reel][row];
            entries.push_back(
                {window_name(reel, row),
                 {},
                 {{"sheet", kSheetNames[static_cast<int>(c.sheet)], {}}, {"cell", c.cell, {}}}});
        }
    std::vector<Entry> timers;
    for (TimerId id : kAllTimers)
        timers.push_back({kTimerNames[static_cast<int>(id)], p.timer(id), {}});
    entries.push_back({"timers", {}, timers});
    entries.push_back({"slot", kSlotNames[static_cast<int>(p.slot)], {}});
    return entries;
}

// --- reading ----------------------------------------------------------------------------

// Reads the fields of one object; the first problem is kept and every later read is a
// harmless default, so a caller reads everything and looks at `error` once.
class Reader {
  public:
    // The error string is borrowed and must outlive the reader. Readers bound to the same string
    // silence each other after the first problem. The prefix only shapes messages and brings its
    // own dot.
    Reader(const QJsonObject& object, QString prefix, QString& error)
        : object_(object), prefix_(std::move(prefix)), error_(error) {}

    // JSON numbers arrive as doubles, so 2.5 is refused as the wrong kind and 2147483648, one past
    // the largest int, as out of range. Failures give 0.
    int integer(const char* key, double lo = std::numeric_limits<int>::min(),
                double hi = std::numeric_limits<int>::max()) {
        const QJsonValue v = get(key);
        if (v.isUndefined())
            return 0;
        const double d = v.toDouble();
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d))
            return fail(key, "of the wrong kind"), 0;
        // Must precede the cast, because converting a double outside int's range is undefined
        // behaviour.
        if (d < lo || d > hi)
            return fail(key, "out of range"), 0;
        return static_cast<int>(d);
    }
    std::int16_t integer16(const char* key) {
        return static_cast<std::int16_t>(integer(key, std::numeric_limits<std::int16_t>::min(),
                                                 std::numeric_limits<std::int16_t>::max()));
    }
    double number(const char* key) {
        const QJsonValue v = get(key);
        if (v.isUndefined())
            return 0;
        if (!v.isDouble())
            return fail(key, "of the wrong kind"), 0;
        return v.toDouble();
    }
    // toBool() gives false for other kinds, so a failure needs no separate return. text() and
    // object() rely on the same behaviour for an empty string and an empty object.
    bool flag(const char* key) {
        const QJsonValue v = get(key);
        if (!v.isUndefined() && !v.isBool())
            fail(key, "of the wrong kind");
        return v.toBool();
    }
    std::string text(const char* key) {
        const QJsonValue v = get(key);
        if (!v.isUndefined() && !v.isString())
            fail(key, "of the wrong kind");
        return v.toString().toStdString();
    }
    QJsonObject object(const char* key) {
        const QJsonValue v = get(key);
        if (!v.isUndefined() && !v.isObject())
            fail(key, "of the wrong kind");
        return v.toObject();
    }
    // Returns the position of the matching name, for the caller to cast to its enum. An unknown
    // name is reported and gives 0, which is also the first name's position, so only the error
    // tells them apart.
    template <std::size_t N> int name(const char* key, const std::array<const char*, N>& names) {
        const QJsonValue v = get(key);
        if (v.isUndefined())
            return 0;
        if (!v.isString())
            return fail(key, "of the wrong kind"), 0;
        for (std::size_t i = 0; i < N; ++i)
            if (v.toString() == QLatin1String(names[i]))
                return static_cast<int>(i);
        return fail(key, "out of range"), 0;
    }
    std::array<bool, 3> three_flags(const char* key) {
        const QJsonValue v = get(key);
        std::array<bool, 3> flags{};
        if (v.isUndefined())
            return flags;
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != 3)
            return fail(key, "of the wrong kind"), flags;
        for (int i = 0; i < 3; ++i) {
            if (!a[i].isBool())
                return fail(key, "of the wrong kind"), flags;
            flags[i] = a[i].toBool();
        }
        return flags;
    }
    QString path(const char* key) const { return prefix_ + QLatin1String(key); }

  private:
    // The reading methods above all go through here. Once the shared error is set it answers
    // undefined without looking, which turns the remaining reads into defaults.
    QJsonValue get(const char* key) {
        if (!error_.isEmpty())
            return QJsonValue(QJsonValue::Undefined);
        const QJsonValue v = object_.value(QLatin1String(key));
        if (v.isUndefined())
            fail(key, "missing");
        return v;
    }
    // A cell of 7 read with the prefix "reel1top." gives "damaged: reel1top.cell out of range".
    void fail(const char* key, const char* what) {
        if (error_.isEmpty())
            error_ = QStringLiteral("damaged: %1 %2").arg(path(key), QLatin1String(what));
    }

    QJsonObject object_;
    QString prefix_;
    QString& error_;
};

// Nothing is checked between fields. After a failure the rest are zeros and empty strings, so the
// result means nothing until the caller has found the error empty.
GameState read_state(Reader& r) {
    GameState s;
    s.spincount = r.integer("spincount");
    s.spincount0 = r.integer("spincount0");
    s.hold1 = r.integer("hold1");
    s.hold2 = r.integer("hold2");
    s.hold3 = r.integer("hold3");
    s.reel1 = r.integer("reel1");
    s.reel2 = r.integer("reel2");
    s.reel3 = r.integer("reel3");
    s.reellength = r.integer("reellength");
    s.nudges = r.integer("nudges");
    s.cash = r.integer("cash");
    s.holdnudge = r.integer("holdnudge");
    s.plays = r.integer("plays");
    s.bank = r.number("bank");
    s.wflash = r.integer("wflash");
    s.won = r.integer("won");
    s.r1spin = r.integer("r1spin");
    s.r2spin = r.integer("r2spin");
    s.r3spin = r.integer16("r3spin");
    s.spin_length = r.integer("spin_length");
    s.nudge_flash_on_io = r.integer16("nudge_flash_on_io");
    s.reel1data = r.text("reel1data");
    s.reel2data = r.text("reel2data");
    s.reel3data = r.text("reel3data");
    return s;
}

// The error passed in must be the string r itself reports to, since the nested readers are bound
// to it directly and must stop when r has failed.
Panel read_panel(Reader& r, QString& error) {
    Panel p;
    p.Start = r.flag("Start");
    p.cancel = r.flag("cancel");
    p.hold = {r.flag("hold01"), r.flag("hold02"), r.flag("hold03")};
    p.nudge_pic2 = r.three_flags("nudge_pic2");
    p.nudge_now_pic = r.flag("nudge_now_pic");
    p.stats = r.text("stats");
    p.goes = r.text("goes");
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row) {
            const QString name = window_name(reel, row);
            const QByteArray key = name.toLatin1();
            // If the window is missing, object() has already set the error and returned an empty
            // object, so the two reads below add no second message.
            Reader cell(r.object(key.constData()), name + '.', error);
            p.reels[reel][row] = {static_cast<Sheet>(cell.name("sheet", kSheetNames)),
                                  cell.integer("cell", 0, 3)};
        }
    Reader timers(r.object("timers"), QStringLiteral("timers."), error);
    for (TimerId id : kAllTimers)
        p.set_timer(id, timers.flag(kTimerNames[static_cast<int>(id)]));
    p.slot = static_cast<SlotPicture>(r.name("slot", kSlotNames));
    return p;
}

} // namespace

QByteArray encode(const GameState& state, const Panel& panel) {
    std::vector<Entry> entries = {{"format", kFormat, {}}, {"version", kVersion, {}}};
    for (Entry& e : state_entries(state))
        entries.push_back(std::move(e));
    entries.push_back({"panel", {}, panel_entries(panel)});
    QByteArray out;
    out.reserve(4096);
    write_object(out, entries, 0);
    out += '\n';
    return out;
}

Decoded decode(const QByteArray& bytes) {
    if (bytes.size() > kMaxBytes)
        return {{}, QStringLiteral("too large to be a saved Zestoria game")};
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return {{}, kNotASave};
    const QJsonObject top = doc.object();
    // A missing format is undefined and compares unequal, so foreign JSON ends here instead of
    // being called damaged.
    if (top.value(QLatin1String("format")) != QLatin1String(kFormat))
        return {{}, kNotASave};

    QString error;
    Reader r(top, QString(), error);
    const int version = r.integer("version");
    // Tested before the other fields, because a newer layout could otherwise be reported as
    // damaged. If version itself can't be read, the error is already set, both tests are skipped
    // and the reader's message stands.
    if (error.isEmpty() && version > kVersion)
        return {{}, QStringLiteral("saved by a newer version of Zestoria")};
    if (error.isEmpty() && version < 1)
        error = QStringLiteral("damaged: version out of range");
    if (!error.isEmpty())
        return {{}, error};

    Game game;
    game.state = read_state(r);
    Reader panel(r.object("panel"), QString(), error);
    game.panel = read_panel(panel, error);
    if (!error.isEmpty())
        return {{}, error};

    // Reached only after a read without errors, since the defaults left by a failed one would be
    // judged as if they had been saved.
    const Validation verdict = validate(game.state, game.panel);
    if (!verdict.ok())
        return {{}, QString::fromStdString(verdict.problem)};
    return {game, {}};
}

// QSaveFile writes to a temporary file that commit() moves over the path. Returning earlier
// discards it and leaves the old save alone.
QString save_to_file(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // commit() does not report a short write on its final flush (a full disk, a size
    // limit) and would put a cut file in place, so flush and check first.
    errno = 0;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    // Copied at once, before later calls can change errno.
    const int error = errno;
    if (!written || file.size() != bytes.size()) {
        // An errno of 0 means the system gave no reason, so Qt's text is used. It is taken before
        // cancelling so that it describes the first failure.
        const QString reason = error != 0 ? qt_error_string(error) : file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

Loaded load_from_file(const QString& path) {
    // A pipe or a device would block the game at open or read; a save is a plain file.
    const QFileInfo info(path);
    // A path that doesn't exist passes on to open(), which supplies the reason.
    if (info.exists() && !info.isFile())
        return {{}, "not a file"};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    QByteArray bytes = file.read(kMaxBytes + 1);
    // read() gives an empty array for an empty file as well as for a failure, and only error()
    // tells them apart. An empty file is handed on, and decode refuses it as not a save.
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    return {bytes, {}};
}

} // namespace zestoria::savegame
