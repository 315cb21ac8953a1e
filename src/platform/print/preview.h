#pragma once

#include <QPrinter>

#include "platform/forms/dialog.h"
#include "platform/print/pages.h"

class QPrintPreviewWidget;

namespace korvint::print {

/// Shows the pages, and prints them on the printer that the user chooses.
class Preview : public forms::Dialog {
public:
    explicit Preview(Pages pages);
    ~Preview() override;

    const Pages& pages() const { return pages_; }

private:
    void print();

    Pages pages_;
    QPrinter paper_;  ///< only gives the view its page size
    QPrintPreviewWidget* view_;
};

}  // namespace korvint::print
