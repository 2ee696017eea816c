#pragma once

#include "manual_timer_driver.h"
#include "same_image.h"
#include "scripted_end.h"
#include "scripted_messages.h"
#include "scripted_random.h"
#include "scripted_screen.h"

#include "window/form1.h"
#include "window/picture_button.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A game window on scripted seams: a screen 1000 pixels wide (so the window stays put),
// timers that tick only when fired, and draws given by the test.
class Form1Test : public ::testing::Test {
  protected:
    using TimerId = zestoria::TimerId;

    zestoria::Form1Seams seams() {
        zestoria::Form1Seams s;
        s.messages = &messages;
        s.screen = &screen;
        s.end = &end;
        s.timers = &timers;
        s.time_of_day = [this] { return time_of_day; };
        s.seed_random = [this](float seconds) {
            seeded_with.push_back(seconds);
            return std::make_unique<BorrowedRandom>(random);
        };
        return s;
    }

    zestoria::Form1& open() {
        form = std::make_unique<zestoria::Form1>(seams());
        if (!form->ended())
            form->show();
        return *form;
    }

    void TearDown() override { form.reset(); }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Every tick of a spin, Start included.
    void spin(int a, int b, int c) {
        random.push_stops(a, b, c);
        click(form->Start);
        EXPECT_EQ(timers.run(TimerId::spin), 27);
    }

    // The moments of a game, reached through the real buttons and timers.
    enum Phase { rest, holding, spinning, counting_up, lamps, nudging, out_of_plays };
    static constexpr Phase kPhases[] = {rest,  holding, spinning,    counting_up,
                                        lamps, nudging, out_of_plays};
    void go_to(Phase phase) {
        switch (phase) {
        case rest:
            break;
        case holding: // a hold offer with reel 2 held
            random.push_stops(3, 4, 5);
            random.push(9, 10);
            click(form->Start);
            timers.run(TimerId::spin);
            click(form->hold02);
            break;
        case spinning: // the first tick of a spin
            random.push_stops(3, 4, 5);
            click(form->Start);
            timers.fire(TimerId::spin);
            break;
        case counting_up: // the first step of a win of 1.00
            spin(2, 5, 8);
            timers.fire(TimerId::winflash);
            break;
        case lamps:   // a nudge offer with its first lamp lit
        case nudging: // ... and, after the lamps, one nudge spent
            random.push_stops(3, 4, 5);
            random.push(1, 10);
            random.push(8, 10);
            click(form->Start);
            timers.run(TimerId::spin);
            timers.fire(TimerId::nudge_flash_on);
            if (phase == nudging) {
                timers.run(TimerId::nudge_flash_on);
                click(form->hold01);
            }
            break;
        case out_of_plays:
            for (int i = 0; i < 15; ++i)
                spin(3, 4, 5);
            break;
        }
    }

    // What a reel window shows, and one cell of a sheet, in one format to compare.
    static QImage shown(const QLabel* label) {
        return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static QImage cell(const char* sheet, int n) {
        return QImage(QString(":/assets/%1.png").arg(sheet))
            .copy((n % 2) * 57, (n / 2) * 57, 57, 57)
            .convertToFormat(QImage::Format_ARGB32);
    }

    QLabel* window(int reel, int row) const {
        return form
            ->reel_windows[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(row)];
    }

    // The symbol codes in the top, middle and bottom windows of a reel at each position.
    static constexpr int kWindowsAt[17][3] = {{},        {1, 3, 1}, {3, 1, 0}, {1, 0, 2}, {0, 2, 1},
                                              {2, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0},
                                              {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 2},
                                              {1, 2, 1}, {2, 1, 3}};

    // Whether the reel's three windows show `position`, still or blurred.
    ::testing::AssertionResult reel_shows(int reel, int position, bool blurred) const {
        const char* still[3] = {"topper", "normal", "bottom"};
        const char* moving[3] = {"topper_s", "normal_s", "bottom_s"};
        for (int row = 0; row < 3; ++row) {
            const char* sheet = blurred ? moving[row] : still[row];
            if (!same_image(shown(window(reel, row)), cell(sheet, kWindowsAt[position][row])))
                return ::testing::AssertionFailure()
                       << "reel " << reel << " row " << row << " is not cell "
                       << kWindowsAt[position][row] << " of " << sheet;
        }
        return ::testing::AssertionSuccess();
    }

    bool lamp_lit(int index) const {
        return form->nudge_pic2[static_cast<std::size_t>(index)]->isVisible();
    }

    // Everything the player sees of the game, apart from the coin slot.
    struct Seen {
        std::vector<bool> enabled;
        std::vector<bool> lit;
        QString stats;
        QString goes;
        std::vector<QImage> reels;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() const {
        Seen s;
        for (QWidget* b : std::initializer_list<QWidget*>{form->Start, form->cancel, form->hold01,
                                                          form->hold02, form->hold03})
            s.enabled.push_back(b->isEnabled());
        for (QWidget* lamp : {form->nudge_pic2[0], form->nudge_pic2[1], form->nudge_pic2[2],
                              static_cast<QLabel*>(form->nudge_now_pic)})
            s.lit.push_back(lamp->isVisible());
        s.stats = form->stats->text();
        s.goes = form->goes->text();
        for (int reel = 1; reel <= 3; ++reel)
            for (int row = 0; row < 3; ++row)
                s.reels.push_back(shown(window(reel, row)));
        return s;
    }

    std::string stats() const { return form->stats->text().toStdString(); }
    std::string goes() const { return form->goes->text().toStdString(); }

    ScriptedMessages messages;
    ScriptedScreen screen{15000, 11250, 15};
    ScriptedEnd end;
    ManualTimerDriver timers;
    ScriptedRandom random;
    float time_of_day = 43210.25f;
    std::vector<float> seeded_with;
    std::unique_ptr<zestoria::Form1> form;
};
