import QtQuick 2.12

// A read-only session of order-dispatch messages; its content is a notice
// page's.
NoticePage {
}
