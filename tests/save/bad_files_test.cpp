/*
 * Feeds the save decoder bytes it has to refuse and compares the exact message it gives. Most
 * broken saves are made from good ones: a phase recipe plays a scripted game, the result is
 * encoded, parsed into a JSON tree, changed at one key path and turned back into text. Because the
 * rest of the save stays valid, the message can be pinned to that one change. The tests go from
 * bytes that are no save, through version and size, to single fields that are missing, of the
 * wrong kind or at odds with the rest of the game.
 */
#include "window/savegame.h"

#include "phases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace zestoria::testing {
namespace {

// Plays the named recipe on a fresh table and encodes where it ends. An unknown name throws, so a
// misspelt phase fails the test instead of quietly testing nothing.
QByteArray saved(const std::string& recipe_name) {
    for (const PhaseRecipe& r : phase_recipes())
        if (r.name == recipe_name) {
            Table t;
            r.reach(t);
            return savegame::encode(t.machine.state(), t.machine.panel());
        }
    throw std::invalid_argument(recipe_name);
}

// The check for no game is an EXPECT, so the error text is still returned and compared when a bad
// file is accepted by mistake.
QString refusal(const QByteArray& bytes) {
    const savegame::Decoded d = savegame::decode(bytes);
    EXPECT_FALSE(d.game.has_value());
    return d.error;
}

// The save as a tree of objects; `path` is a list of keys from the top.
QJsonObject tree(const QByteArray& bytes) {
    return QJsonDocument::fromJson(bytes).object();
}
QByteArray text(const QJsonObject& o) {
    return QJsonDocument(o).toJson();
}

// Applies f to the object that directly holds the last key of the path. For panel, timers, spin it
// goes down two levels and calls f with the timers object and "spin". The path must hold at least
// one key.
void edit(QJsonObject& o, const QStringList& path,
          const std::function<void(QJsonObject&, const QString&)>& f) {
    if (path.size() == 1)
        return f(o, path[0]);
    QJsonObject inner = o.value(path[0]).toObject();
    edit(inner, path.mid(1), f);
    // value() and toObject() give copies, so the changed inner object has to be put back at each
    // level on the way up; without this the edit would be lost.
    o[path[0]] = inner;
}

// A key that is not there gives an undefined value, and a step into something that is no object
// goes on from an empty one, so a wrong path ends in undefined.
QJsonValue lookup(const QJsonObject& o, const QStringList& path) {
    QJsonValue v = o;
    for (const QString& key : path)
        v = v.toObject().value(key);
    return v;
}

// How the decoder names a field: nested names joined by dots, the panel's without it.
QString shown_name(const QStringList& path) {
    QStringList p = path;
    // The path panel, reel1top, sheet becomes reel1top.sheet, while panel alone keeps its name,
    // since dropping it would leave nothing to show.
    if (p.size() > 1 && p[0] == "panel")
        p.removeFirst();
    return p.join('.');
}

// Every leaf and nested object of a save, as key paths.
void collect(const QJsonObject& o, const QStringList& prefix, QList<QStringList>& out) {
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QStringList path = prefix + QStringList{it.key()};
        // An object's own path goes in ahead of those inside it, so whole groups such as panel get
        // removed or replaced as well as single fields. An array counts as one leaf.
        out.push_back(path);
        if (it.value().isObject())
            collect(it.value().toObject(), path, out);
    }
}

TEST(BadFiles, WhatIsNoSaveAtAll) {
    // The fixed seed gives the same 3000 bytes in every run.
    std::mt19937 engine(5);
    QByteArray junk;
    for (int i = 0; i < 3000; ++i)
        junk.append(static_cast<char>(engine() & 0xff));
    // Valid JSON is not enough: an array, a bare string, an object without the format key and one
    // whose format is a number get the same answer as junk. The cut at 900 bytes relies on the
    // save being longer than that, so that its objects are left unclosed.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"not JSON", "Zestoria! plays 15, bank 00.00"},
        {"binary junk", junk},
        {"cut short", saved("count-up").left(900)},
        {"JSON array", "[1, 2, 3]"},
        {"JSON text", "\"zestoria-save\""},
        {"another program's JSON", R"({"name": "solitaire", "score": 12, "version": 1})"},
        {"another format", R"({"format": "zestoria-settings", "version": 1})"},
        {"format of the wrong kind", R"({"format": 1, "version": 1})"},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_EQ(refusal(bytes), "not a saved Zestoria game") << what;
}

TEST(BadFiles, Versions) {
    QJsonObject o = tree(saved("start-up"));
    const std::pair<QJsonValue, const char*> cases[] = {
        {2, "saved by a newer version of Zestoria"},
        {1000000, "saved by a newer version of Zestoria"},
        {0, "damaged: version out of range"},
        {-1, "damaged: version out of range"},
        {1.5, "damaged: version of the wrong kind"},
        {"1", "damaged: version of the wrong kind"},
        {QJsonValue::Null, "damaged: version of the wrong kind"},
    };
    for (const auto& [version, message] : cases) {
        o["version"] = version;
        EXPECT_EQ(refusal(text(o)), message) << text(QJsonObject{{"v", version}}).toStdString();
    }
    // A null version is of the wrong kind, as above; a key that is gone counts as missing.
    o.remove("version");
    EXPECT_EQ(refusal(text(o)), "damaged: version missing");
}

TEST(BadFiles, SizeLimit) {
    QByteArray bytes = saved("nudging");
    // Trailing spaces are legal JSON, so padding changes the size and nothing else. A save of
    // exactly kMaxBytes still loads, and one byte more is refused.
    bytes.append(QByteArray(savegame::kMaxBytes - bytes.size(), ' '));
    EXPECT_TRUE(savegame::decode(bytes).game.has_value()) << "a save padded to the limit";
    bytes.append(' ');
    EXPECT_EQ(refusal(bytes), "too large to be a saved Zestoria game");
    // Ten MiB of opening braces is not JSON either, yet the answer is about size: the length is
    // judged before the content.
    EXPECT_EQ(refusal(QByteArray(10 * 1024 * 1024, '{')), "too large to be a saved Zestoria game");
}

// Every field and object of saves from several phases, taken out in turn.
TEST(BadFiles, EachFieldMissing) {
    for (const char* phase : {"start-up", "spin-with-holds", "nudge-win-count-up"}) {
        const QJsonObject good = tree(saved(phase));
        QList<QStringList> paths;
        collect(good, {}, paths);
        // Guards the loop below, which would pass without checking anything if collect found no
        // paths.
        ASSERT_GT(paths.size(), 60);
        for (const QStringList& path : paths) {
            if (path == QStringList{"format"})
                continue; // without it, the file is no save at all (above)
            // Starts from the good tree each time, so the message has to name the one field that
            // is gone.
            QJsonObject o = good;
            edit(o, path, [](QJsonObject& in, const QString& key) { in.remove(key); });
            EXPECT_EQ(refusal(text(o)), "damaged: " + shown_name(path) + " missing")
                << phase << " " << path.join('.').toStdString();
        }
    }
}

// Every field with a value of another JSON kind, and whole-number fields with a fraction.
TEST(BadFiles, EachFieldOfTheWrongKind) {
    const QJsonObject good = tree(saved("lamp-sequence"));
    QList<QStringList> paths;
    collect(good, {}, paths);
    for (const QStringList& path : paths) {
        if (path == QStringList{"format"})
            continue;
        const QJsonValue v = lookup(good, path);
        // Picks three values that differ in kind from the real one. The number 15 is tried as
        // "seven", an empty object and true; a bool as "seven", an empty object and null; an
        // object as "seven", an empty array and true.
        QList<QJsonValue> others = {v.isString() ? QJsonValue(7) : QJsonValue("seven"),
                                    v.isObject() ? QJsonValue(QJsonArray{})
                                                 : QJsonValue(QJsonObject{}),
                                    v.isBool() ? QJsonValue(QJsonValue::Null) : QJsonValue(true)};
        // Other numbers also get a half added, so 15 becomes 15.5. bank is left out because it may
        // hold a fraction: a bad one is refused for its step, as 0.123 is in the next test, and
        // not for its kind.
        if (v.isDouble() && path.last() != "bank")
            others.push_back(v.toDouble() + 0.5);
        for (const QJsonValue& other : others) {
            QJsonObject o = good;
            edit(o, path, [&](QJsonObject& in, const QString& key) { in[key] = other; });
            const QString expected = path == QStringList{"version"}
                                         ? "damaged: version of the wrong kind"
                                         : "damaged: " + shown_name(path) + " of the wrong kind";
            EXPECT_EQ(refusal(text(o)), expected) << path.join('.').toStdString();
        }
    }
}

TEST(BadFiles, ValuesOutOfRangeAndGamesThatCannotHappen) {
    struct Case {
        const char* from;
        QStringList path;
        QJsonValue value;
        const char* message;
    };
    // The values are of the right kind, and each phase is chosen so that the one change breaks a
    // rule. In nudging one of three nudges is already used, so setting nudges back to 3
    // contradicts the lamp that went out. In holding reel 2 is not held, so hold2 = 1 clashes with
    // its enabled button. count-up already has winflash running, so adding spin makes two. At
    // start-up 15 plays are left, so a display of "14" no longer matches.
    const Case cases[] = {
        {"start-up", {"plays"}, 16, "damaged: plays out of range"},
        {"start-up", {"plays"}, 1e12, "damaged: plays out of range"},
        {"start-up", {"plays"}, -3, "damaged: plays out of range"},
        {"start-up", {"reel1"}, 0, "damaged: reel1 out of range"},
        {"start-up", {"r3spin"}, 40000, "damaged: r3spin out of range"},
        {"start-up", {"nudge_flash_on_io"}, -40000, "damaged: nudge_flash_on_io out of range"},
        {"start-up", {"bank"}, -5, "damaged: bank out of range"},
        {"start-up", {"bank"}, 1e300, "damaged: bank out of range"},
        {"start-up", {"bank"}, 0.123, "damaged: bank is not a whole number of 0.10 steps"},
        {"count-up", {"won"}, 7, "damaged: won out of range"},
        {"start-up",
         {"reel2data"},
         "31021001001001213",
         "damaged: reel2data is not the reel strip"},
        {"start-up",
         {"panel", "reel1top", "sheet"},
         "sideways",
         "damaged: reel1top.sheet out of range"},
        {"start-up", {"panel", "reel3bottom", "cell"}, 4, "damaged: reel3bottom.cell out of range"},
        {"start-up", {"panel", "slot"}, "coin", "damaged: slot out of range"},
        {"start-up",
         {"panel", "goes"},
         "14",
         "damaged: the plays display does not match the plays left"},
        {"out-of-plays", {"panel", "Start"}, true, "damaged: Start is enabled with no play left"},
        {"count-up",
         {"panel", "timers", "winflash"},
         false,
         "damaged: a win is owed but its count-up is stopped"},
        {"count-up",
         {"panel", "timers", "spin"},
         true,
         "damaged: more than one of the spin, the count-up and the nudge lamps is running"},
        {"nudging", {"nudges"}, 3, "damaged: nudge lamp 3 is out while nudging"},
        {"holding", {"hold2"}, 1, "damaged: Hold 2 is enabled during a hold offer"},
        {"spin-stepping", {"r2spin"}, 1, "damaged: r2spin does not match reel 2 mid-spin"},
    };
    for (const Case& c : cases) {
        QJsonObject o = tree(saved(c.from));
        edit(o, c.path, [&](QJsonObject& in, const QString& key) { in[key] = c.value; });
        EXPECT_EQ(refusal(text(o)), c.message) << c.from << " " << c.path.join('.').toStdString();
    }
}

} // namespace
} // namespace zestoria::testing
