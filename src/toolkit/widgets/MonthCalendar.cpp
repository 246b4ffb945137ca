#include "MonthCalendar.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QTextCharFormat>

MonthCalendar::MonthCalendar(QWidget *parent)
    : QCalendarWidget(parent) {
    setFirstDayOfWeek(Qt::Saturday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    colourWeekends();
    if (auto *view = findChild<QAbstractItemView *>())
        view->installEventFilter(this);
    installEventFilter(this);
}

void MonthCalendar::colourWeekends() {
    QTextCharFormat weekend;
    weekend.setForeground(palette().color(QPalette::Text));
    setWeekdayTextFormat(Qt::Saturday, weekend);
    setWeekdayTextFormat(Qt::Sunday, weekend);
}

void MonthCalendar::changeEvent(QEvent *event) {
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        colourWeekends();
}

void MonthCalendar::resizeEvent(QResizeEvent *event) {
    QCalendarWidget::resizeEvent(event);
    // Some languages write the short names with four letters ("sam."), which a narrow column cuts.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        widest = std::max(widest, metrics.horizontalAdvance(locale().dayName(day, QLocale::ShortFormat)));
    setHorizontalHeaderFormat(widest + 6 > width() / 7 ? QCalendarWidget::SingleLetterDayNames
                                                       : QCalendarWidget::ShortDayNames);
}

bool MonthCalendar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyRelease)
        emit keyReleased();
    return QCalendarWidget::eventFilter(watched, event);
}
