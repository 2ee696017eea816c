#pragma once

#include "machine/game_state.h"
#include "machine/panel.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zestoria::savegame {

inline constexpr int kVersion = 1;
// Far above any real save (about 2 KiB); a bigger file is refused before it is parsed.
inline constexpr qint64 kMaxBytes = 64 * 1024;
inline constexpr const char* kFormat = "zestoria-save";

struct Game {
    GameState state;
    Panel panel;
    bool operator==(const Game&) const = default;
};

// A game read from bytes, or why not: `error` is for the player and empty on success.
struct Decoded {
    std::optional<Game> game;
    QString error;
};

// Indented JSON: format and version first, then the game state under its own names,
// then the panel under its controls' names.
QByteArray encode(const GameState& state, const Panel& panel);
// Parses, checks every field's presence, kind and range, then the whole game's rules.
Decoded decode(const QByteArray& bytes);

// Replaces the file at `path` in one step, so a failure leaves an earlier file whole.
// Returns the reason on failure, empty on success.
QString save_to_file(const QString& path, const QByteArray& bytes);

struct Loaded {
    QByteArray bytes; // at most kMaxBytes + 1, enough for decode to see it is too big
    QString error;
};
Loaded load_from_file(const QString& path);

} // namespace zestoria::savegame
