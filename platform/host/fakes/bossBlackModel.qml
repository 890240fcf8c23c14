import QtQml.Models 2.12

// The reasons the host may block a buyer for (roles type, reason);
// ffplayModel fills it on request.
ListModel {
}
