import QtQml

// Texts of one role among siblings drawn at one size: every FittedText that names this group as its
// `fitGroup` is drawn at the smallest scale any shown member needs, so that a longer translation in one
// row shrinks the set alike instead of leaving one row smaller than the others.
QtObject {
    id: group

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
