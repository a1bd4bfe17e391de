#pragma once

class QHBoxLayout;
class QPushButton;
class QWidget;

// The bottom strip of the mail and request forms: "Gönder" (Button2) on the left, "Kapat"
// (Button1) on the right; neither presses itself on Enter.
struct GonderKapat {
    QPushButton *gonder = nullptr;
    QPushButton *kapat = nullptr;
    QHBoxLayout *serit = nullptr;
};

GonderKapat gonderKapatSeridi(QWidget *form);
