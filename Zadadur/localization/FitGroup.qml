import QtQml

// Texts of one role among siblings drawn at one size: every FittedText that names this group as its
// `fitGroup` is drawn at the smallest scale any shown member needs, so that a longer translation in one
// row shrinks the set alike instead of leaving one row smaller than the others.
//
// Texts of the role that no member shows now (the rows a list has not made, the other states of a
// label) are given in `texts`: each member fits them in its room as well as its own text. A member whose
// width follows its text (centred, no wider than it needs) is measured in `room`, the width it may grow
// to, rather than in its own width.
QtObject {
    id: group

    property var texts: []
    // 0: each member's own width.
    property real room: 0

    property var members: []
    readonly property real scale: {
        let smallest = 1
        for (const member of group.members) {
            if (member.visible && member.designPixelSize > 0)
                smallest = Math.min(smallest, member.ownPixelSize / member.designPixelSize)
        }
        return smallest
    }

    function join(member) {
        if (group.members.indexOf(member) < 0)
            group.members = group.members.concat([member])
    }
    function leave(member) {
        group.members = group.members.filter(other => other !== member)
    }
}
