// The program reads its pictures from the embedded resources, never from disk.
#include "committed.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(Resources, EmbedEveryCommittedPictureUnchanged) {
    const QStringList files = QDir(ZESTORIA_ASSETS_DIR).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(files.size(), 27); // every picture the game uses
    for (const QString& file : files) {
        QImage embedded(":/assets/" + file);
        ASSERT_FALSE(embedded.isNull()) << file.toStdString();
        embedded = embedded.convertToFormat(embedded.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                       : QImage::Format_RGB32);
        EXPECT_EQ(embedded, committed(file)) << file.toStdString();
    }
}

} // namespace
