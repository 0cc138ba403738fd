// The table's pieces made ready ahead, one a step.
#include "windows/table_preparation.h"

#include "picture_names.h"
#include "windows/card_names.h"
#include "windows/table_window.h"

namespace tarvel {

TablePreparation::TablePreparation(PictureLoader& loader)
    : m_loader(loader), m_pictures(TablePictures()) {}

bool TablePreparation::step() {
    if (m_done == 0) {
        TableWindow::prepareFonts();
        prepareCardNames();
    } else if (m_done <= m_pictures.size()) {
        // One picture a step: a theme's files may each take a while to check and decode.
        m_loader.picture(QString::fromStdString(m_pictures[m_done - 1]));
    }
    ++m_done;
    return m_done <= m_pictures.size();
}

}  // namespace tarvel
